// One folder per process under the temporary folder; the files live as long as the program.
#include "bench/support/PackageFiles.h"

#include <unistd.h>

#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>

namespace kelvarin::bench {
namespace {

// Generates package files on demand and hands out one cached record for each. A request first
// looks in a static map; on a miss it builds the XML, writes it to the process's folder and stores
// the path and size. The folder object creates that directory when constructed and deletes it with
// its contents when destroyed at program exit.
class Folder {
  public:
    Folder()
        : m_path(std::filesystem::temp_directory_path() /
                 ("kelvarin-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(m_path);
    }
    ~Folder() {
        // With an error code remove_all reports a failed deletion here; an exception leaving a
        // destructor would end the program.
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    const std::filesystem::path& path() const { return m_path; }

  private:
    std::filesystem::path m_path;
};

using ShapeKey = std::tuple<int, int, int, double>;

}  // namespace

const PackageFile& packageFile(const PackageShape& shape) {
    static Folder folder;
    static std::map<ShapeKey, PackageFile> files;
    const ShapeKey key{shape.functions, shape.params, shape.props, shape.faultRate};
    if (const auto found = files.find(key); found != files.end())
        return found->second;
    const std::string xml = generatePackage(shape);
    // The map's size before insertion numbers the file: package-0.pds, then package-1.pds.
    const std::filesystem::path path =
        folder.path() / ("package-" + std::to_string(files.size()) + ".pds");
    std::ofstream out(path, std::ios::binary);
    out.write(xml.data(), static_cast<std::streamsize>(xml.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
    // Map nodes don't move, so references returned earlier survive later insertions.
    return files.emplace(key, PackageFile{path, xml.size()}).first->second;
}

}  // namespace kelvarin::bench
