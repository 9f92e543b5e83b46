// Stands in for an MFC project's stdafx.h: as much of CString as a generated wrapper class uses. In an MFC project,
// keep your own.
#ifndef QVRUN_STDAFX_H
#define QVRUN_STDAFX_H

#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

class CString {
public:
    CString(LPCSTR text = "") : text_(text ? text : "") {}

    void Format(LPCSTR format, ...) {
        va_list arguments;
        va_start(arguments, format);
        const int length = std::vsnprintf(NULL, 0, format, arguments);
        va_end(arguments);
        std::vector<char> buffer(length > 0 ? length + 1 : 1);
        va_start(arguments, format);
        std::vsnprintf(&buffer[0], buffer.size(), format, arguments);
        va_end(arguments);
        text_ = &buffer[0];
    }

    CString& operator+=(const CString& tail) {
        text_ += tail.text_;
        return *this;
    }
    CString operator+(const CString& tail) const { return CString(*this) += tail; }
    operator LPCSTR() const { return text_.c_str(); }

private:
    std::string text_;
};

#endif
