#pragma once
// The file through which a fuzzer hands every input to a reader that opens files: one file for the whole run,
// removed from its folder at once so that nothing stays behind however the run ends; the reader opens it again
// through the descriptor's /proc link.

#include <QString>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

class TFuzzInputFile {
public:
    // prefix: the start of the file's name in the temporary folder, for whoever sees it in a listing.
    explicit TFuzzInputFile(const char* prefix)
    {
        std::string name = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
        FDescriptor = ::mkstemp(name.data());
        if (FDescriptor < 0)
            std::abort();
        ::unlink(name.c_str());
    }

    int Descriptor() const { return FDescriptor; }
    QString Path() const { return QStringLiteral("/proc/self/fd/") + QString::number(FDescriptor); }

    // Replaces the file's content with the input.
    void Write(const std::uint8_t* data, std::size_t size) const
    {
        if (::ftruncate(FDescriptor, 0) != 0 || (size > 0 && ::pwrite(FDescriptor, data, size, 0) != ssize_t(size)))
            std::abort();
    }

private:
    int FDescriptor;
};
