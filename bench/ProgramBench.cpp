// Whole processes as users run them: a command against a yardstick command, in turn (A B A B
// ...), each run's wall time, CPU time and peak memory from the kernel's accounting of the
// finished child, then the medians and the median of the pairwise ratios as key=value words.
//
//   kelvarin_program_bench RUNS NAME COMMAND... [--vs YARDSTICK...]
//
// Prints NAME_wall_s, NAME_cpu_s and NAME_maxrss_kib, and with a yardstick the same with
// NAME_base_ and NAME_ratio_wall and NAME_ratio_cpu. Standard output and error of the commands
// are thrown away. One run of each comes first, not counted, so that the files are in the cache.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Run {
    double wall = 0.0;
    double cpu = 0.0;
    double maxrssKiB = 0.0;
};

double seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
}

// One run of the command; exits the program when it cannot be started or does not end well.
Run runOnce(const std::vector<char*>& command) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execv(command[0], command.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child) {
        std::perror("kelvarin_program_bench");
        std::exit(1);
    }
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 127) {
        std::fprintf(stderr, "kelvarin_program_bench: %s did not run\n", command[0]);
        std::exit(1);
    }
    return {wall.count(), seconds(usage.ru_utime) + seconds(usage.ru_stime),
            static_cast<double>(usage.ru_maxrss)};
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void print(const std::string& prefix, const std::vector<Run>& runs) {
    std::vector<double> wall, cpu, rss;
    for (const Run& r : runs) {
        wall.push_back(r.wall);
        cpu.push_back(r.cpu);
        rss.push_back(r.maxrssKiB);
    }
    std::printf(" %s_wall_s=%.6f %s_cpu_s=%.6f %s_maxrss_kib=%.0f", prefix.c_str(), median(wall),
                prefix.c_str(), median(cpu), prefix.c_str(), median(rss));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: kelvarin_program_bench RUNS NAME COMMAND... [--vs YARDSTICK...]\n");
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    const std::string name = argv[2];
    std::vector<char*> command, yardstick;
    bool second = false;
    for (int i = 3; i < argc; ++i) {
        if (std::string(argv[i]) == "--vs" && !second) {
            second = true;
            continue;
        }
        (second ? yardstick : command).push_back(argv[i]);
    }
    command.push_back(nullptr);
    yardstick.push_back(nullptr);
    const bool paired = yardstick.size() > 1;

    runOnce(command);
    if (paired)
        runOnce(yardstick);
    std::vector<Run> a, b;
    std::vector<double> wallRatio, cpuRatio;
    for (int i = 0; i < runs; ++i) {
        a.push_back(runOnce(command));
        if (!paired)
            continue;
        b.push_back(runOnce(yardstick));
        wallRatio.push_back(a.back().wall / b.back().wall);
        cpuRatio.push_back(a.back().cpu / std::max(b.back().cpu, 1e-6));
    }
    std::printf("%s_runs=%d", name.c_str(), runs);
    print(name, a);
    if (paired) {
        print(name + "_base", b);
        std::printf(" %s_ratio_wall=%.4f %s_ratio_cpu=%.4f", name.c_str(), median(wallRatio),
                    name.c_str(), median(cpuRatio));
    }
    std::printf("\n");
    return 0;
}
