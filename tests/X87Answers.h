// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ExtendedReal.h"
#include "X87Bits.h"

#include <cstdint>
#include <fstream>
#include <string>

// The x87's answers in one test that holds SoftExtendedReal against it. Where the hardware has
// the x87 they are computed on the spot, and written down when the environment variable
// QUANDREL_X87_RECORDINGS names a folder. Elsewhere they are read back, in the same order, from
// what an x86-64 machine wrote down for the same test: so the software type meets the x87 on
// every processor.
class X87Answers {
public:
    X87Answers();
    ~X87Answers();
    X87Answers(const X87Answers&) = delete;
    X87Answers& operator=(const X87Answers&) = delete;

    // ask() runs only where the x87 is; the X87_ANSWER macro leaves it out elsewhere.
    template <typename Answer, typename Ask> Answer Take(Ask ask)
    {
        const Answer answer = ask();
        if (recording_.is_open()) {
            Put(answer);
        }
        return answer;
    }

    template <typename Answer> Answer Take()
    {
        Answer answer{};
        Get(answer);
        return answer;
    }

private:
    void Put(const X87Bits& bits);
    void Put(bool truth);
    void Put(std::uint64_t whole);
    void Put(const std::string& text);
    void Get(X87Bits& bits);
    void Get(bool& truth);
    void Get(std::uint64_t& whole);
    void Get(std::string& text);
    void PutWhole(std::uint64_t whole, int byteCount);
    std::uint64_t GetWhole(int byteCount);
    void GetBytes(char* bytes, std::size_t count);

    std::string path_;
    std::ofstream recording_;
    std::ifstream playback_;
};

// The x87's answer: the expression where the hardware computes it, the recording elsewhere.
#if QUANDREL_LONG_DOUBLE_IS_X87
#define X87_ANSWER(answers, Type, expression)                                                      \
    (answers).Take<Type>([&]() -> Type { return expression; })
#else
#define X87_ANSWER(answers, Type, expression) (answers).Take<Type>()
#endif
