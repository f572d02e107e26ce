// Reading a document's bytes ourselves: plain reads only (no decompression), regular files only,
// and a size limit checked before anything is read.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "platform/XmlDom.h"
#include "platform/XmlLimits.h"

namespace kelvarin::libxml2 {

// Why a file could not be read: a libxml2 I/O error code (XML_IO_*) and an English reason.
struct FileFailure {
    XmlLoadStatus status = XmlLoadStatus::FileUnreadable;  // LimitExceeded for a file too large
    int32_t code = 0;
    std::string reason;
};

// The whole content of the regular file at path (UTF-8 file name). Missing, unreadable or
// non-regular files (folders, pipes, devices) and files over kMaxDocumentBytes give a failure.
std::variant<std::string, FileFailure> readDocumentFile(const std::string& path);

// The "file://" URL of path, made absolute against the working folder and normalised
// lexically; bytes outside the URI path characters are percent-encoded.
std::string fileUrl(const std::string& path);

}  // namespace kelvarin::libxml2
