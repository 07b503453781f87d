// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "LocaleText.h"

#include <cerrno>
#include <iconv.h>

namespace {

// Converts text between codesets with iconv and reads locale strings through that conversion. The
// class owns one iconv descriptor and cannot be copied, since a second owner would close it twice.
// ConvertCodeset checks IsOpen before calling Convert, and LocaleString goes through
// ConvertCodeset with UTF-8 as the target.
class Converter {
public:
    Converter(const char* from, const char* to) : descriptor_(iconv_open(to, from)) {}
    ~Converter()
    {
        if (IsOpen()) {
            iconv_close(descriptor_);
        }
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // iconv_open reports failure as -1 cast to iconv_t, not as null.
    bool IsOpen() const { return descriptor_ != reinterpret_cast<iconv_t>(-1); }

    std::optional<std::string> Convert(std::string_view text)
    {
        // iconv takes a non-const input pointer but does not write through it.
        char* input = const_cast<char*>(text.data());
        size_t inputLeft = text.size();
        std::string output;
        char buffer[256];
        // The last pass, with no input, ends any shift state the output is in.
        for (bool flushing = false;;) {
            char* out = buffer;
            size_t outLeft = sizeof buffer;
            const size_t result = flushing ? iconv(descriptor_, nullptr, nullptr, &out, &outLeft)
                                           : iconv(descriptor_, &input, &inputLeft, &out, &outLeft);
            output.append(buffer, out);
            // E2BIG only means the 256-byte buffer is full: its bytes are already in output and
            // input has advanced, so the loop continues. Other errors, such as a sequence cut off
            // at the end, drop the whole result.
            if (result == static_cast<size_t>(-1) && errno != E2BIG) {
                return std::nullopt;
            }
            if (result != static_cast<size_t>(-1)) {
                if (flushing) {
                    return output;
                }
                // The flush can fill the buffer too, so it repeats until iconv succeeds.
                flushing = true;
            }
        }
    }

private:
    iconv_t descriptor_;
};

} // namespace

std::optional<std::string> ConvertCodeset(std::string_view text, const char* from, const char* to)
{
    Converter converter(from, to);
    if (!converter.IsOpen()) {
        return std::nullopt;
    }
    return converter.Convert(text);
}

std::optional<std::string> LocaleString(locale_t locale, nl_item item, nl_item codesetItem)
{
    return ConvertCodeset(nl_langinfo_l(item, locale), nl_langinfo_l(codesetItem, locale), "UTF-8");
}

LocaleHandle OpenLocale(int categoryMask, const char* name)
{
    return {newlocale(categoryMask, name, static_cast<locale_t>(nullptr)), freelocale};
}
