// A stand-in engine for the process and window tests. It records how it was started in files beside the path it
// was started by, that path plus a suffix:
//   .args     its arguments after the program name, one per line, as the C runtime split them (UTF-8)
//   .argv     the same arguments each followed by a NUL byte, so that line breaks in them stay what they are
//   .cwd      its working directory (UTF-8)
//   .cmdline  on Windows, its command line exactly as the system handed it over (UTF-8)
// Then it writes what the variables below ask for, in this order:
//   OSTRYX_ENGINE_ERROR_LINE   this text and a line end to its standard error
//   OSTRYX_ENGINE_LINES        that many lines "line <n>" (n from 1) to its standard output, each made up with '.'
//                              to OSTRYX_ENGINE_LINE_LENGTH characters before its line end when that is longer
// Then, when OSTRYX_ENGINE_WAIT_FOR names a file, it waits until that file exists (a minute at most, so a test
// that never creates it still ends). It ends by the signal in OSTRYX_ENGINE_SIGNAL (POSIX only, no core file), or
// else exits with the code in OSTRYX_ENGINE_EXIT_CODE (0 when unset).

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

#ifdef _WIN32
using Text = std::wstring;   // paths in the system's own characters

std::string Utf8(const std::wstring& text)
{
    if (text.empty())
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string result(size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), result.data(), size, nullptr, nullptr);
    return result;
}

Text OwnPath()
{
    std::wstring path(MAX_PATH, L'\0');
    DWORD length;
    while ((length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()))) == path.size())
        path.resize(path.size() * 2);
    path.resize(length);
    return path;
}

std::string CurrentDirectory()
{
    std::wstring directory(GetCurrentDirectoryW(0, nullptr), L'\0');
    directory.resize(GetCurrentDirectoryW(DWORD(directory.size()), directory.data()));
    return Utf8(directory);
}

Text Environment(const char* name)
{
    const Text wide(name, name + std::char_traits<char>::length(name));
    const wchar_t* value = _wgetenv(wide.c_str());
    return value ? value : Text();
}

FILE* OpenForWriting(const Text& path)
{
    return _wfopen(path.c_str(), L"wb");
}

bool Exists(const Text& path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}
#else
using Text = std::string;

std::string CurrentDirectory()
{
    std::vector<char> buffer(4096);
    while (!getcwd(buffer.data(), buffer.size()))
        buffer.resize(buffer.size() * 2);
    return buffer.data();
}

Text Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : Text();
}

FILE* OpenForWriting(const Text& path)
{
    return std::fopen(path.c_str(), "wb");
}

bool Exists(const Text& path)
{
    struct stat status;
    return stat(path.c_str(), &status) == 0;
}
#endif

void Record(const Text& self, const char* suffix, const std::string& content)
{
    Text path = self;
    for (const char* c = suffix; *c; ++c)
        path += static_cast<Text::value_type>(*c);
    FILE* file = OpenForWriting(path);
    if (!file || std::fwrite(content.data(), 1, content.size(), file) != content.size() || std::fclose(file) != 0) {
        std::fprintf(stderr, "test engine: cannot write its %s record\n", suffix);
        std::exit(99);
    }
}

int NumberIn(const char* variable)
{
    const char* value = std::getenv(variable);
    return value ? std::atoi(value) : 0;
}

void WriteOutput()
{
    if (const char* errorLine = std::getenv("OSTRYX_ENGINE_ERROR_LINE")) {
        std::fprintf(stderr, "%s\n", errorLine);
        std::fflush(stderr);
    }
    const int lines = NumberIn("OSTRYX_ENGINE_LINES");
    const size_t length = size_t(NumberIn("OSTRYX_ENGINE_LINE_LENGTH"));
    for (int number = 1; number <= lines; ++number) {
        std::string line = "line " + std::to_string(number);
        if (line.size() < length)
            line.resize(length, '.');
        line += '\n';
        std::fwrite(line.data(), 1, line.size(), stdout);
    }
    std::fflush(stdout);
}

void EndBySignal()
{
#ifndef _WIN32
    if (const int signal = NumberIn("OSTRYX_ENGINE_SIGNAL"); signal != 0) {
        const rlimit noCoreFile{0, 0};
        setrlimit(RLIMIT_CORE, &noCoreFile);
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
#endif
}

int Run(const Text& self, const std::vector<std::string>& arguments)
{
    std::string lines, terminated;
    for (const std::string& argument : arguments) {
        lines += argument + '\n';
        terminated += argument + '\0';
    }
    Record(self, ".args", lines);
    Record(self, ".argv", terminated);
    Record(self, ".cwd", CurrentDirectory() + '\n');
    WriteOutput();

    const Text waitFor = Environment("OSTRYX_ENGINE_WAIT_FOR");
    for (int polls = 0; !waitFor.empty() && !Exists(waitFor) && polls < 3000; ++polls)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EndBySignal();
    return NumberIn("OSTRYX_ENGINE_EXIT_CODE");
}

}   // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t** argv)
{
    const Text self = OwnPath();
    Record(self, ".cmdline", Utf8(GetCommandLineW()));
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.push_back(Utf8(argv[i]));
    return Run(self, arguments);
}
#else
int main(int argc, char** argv)
{
    return Run(argv[0], std::vector<std::string>(argv + 1, argv + argc));
}
#endif
