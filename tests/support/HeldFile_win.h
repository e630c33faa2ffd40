#pragma once
// Another program's handle on a file, with the access and sharing it asked for, closed when the object goes.

#include <QString>

#include <windows.h>

class THeldFile {
public:
    THeldFile(const QString& path, DWORD access, DWORD sharing)
        : FHandle(CreateFileW(reinterpret_cast<LPCWSTR>(path.utf16()), access, sharing, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr))
    {
    }
    THeldFile(const THeldFile&) = delete;
    THeldFile& operator=(const THeldFile&) = delete;
    ~THeldFile() { Release(); }

    bool IsHeld() const { return FHandle != INVALID_HANDLE_VALUE; }
    void Release()
    {
        if (IsHeld())
            CloseHandle(FHandle);
        FHandle = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE FHandle;
};
