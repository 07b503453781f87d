// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "X87Answers.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// One file a test: ctest runs the tests as separate processes, side by side.
std::string RecordingPath()
{
    const char* folder = std::getenv("QUANDREL_X87_RECORDINGS");
    // An empty variable counts as unset; otherwise the path would begin at the root folder.
    if (folder == nullptr || *folder == '\0') {
        return {};
    }
    // Null outside a running test, so an X87Answers has to be created while a test runs.
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    return std::string(folder) + "/" + test->test_suite_name() + "." + test->name();
}

} // namespace

// Settles the mode for the object's lifetime: with an x87, compute and optionally record; without
// one, play back, where a missing folder or file throws instead of letting the test pass
// unchecked.
X87Answers::X87Answers() : path_(RecordingPath())
{
    if (QUANDREL_LONG_DOUBLE_IS_X87) {
        if (!path_.empty()) {
            recording_.open(path_, std::ios::binary | std::ios::trunc);
            if (!recording_) {
                throw std::runtime_error("cannot write the x87's answers to " + path_);
            }
        }
        return;
    }
    if (path_.empty()) {
        throw std::runtime_error("without an x87 here, QUANDREL_X87_RECORDINGS must name the "
                                 "folder where a test run on x86-64 wrote its answers down");
    }
    playback_.open(path_, std::ios::binary);
    if (!playback_) {
        throw std::runtime_error("no recording of the x87's answers at " + path_);
    }
}

// A recording with answers left over was made by other test code than this.
X87Answers::~X87Answers()
{
    // Closing flushes the buffer, and an earlier failed write leaves the stream in a failed state,
    // so this one check covers every Put. It reports a failure because a destructor must not
    // throw.
    if (recording_.is_open()) {
        recording_.close();
        if (!recording_) {
            ADD_FAILURE() << "writing the x87's answers to " << path_ << " failed";
        }
    }
    // After a read that ran short, peek also gives eof, so that error is not reported twice.
    if (playback_.is_open() && playback_.peek() != std::ifstream::traits_type::eof()) {
        ADD_FAILURE() << path_ << " holds more answers than this test asked for";
    }
}

// Written field by field, little end first, so the layout is the same on every processor.
void X87Answers::PutWhole(std::uint64_t whole, int byteCount)
{
    for (int i = 0; i < byteCount; ++i) {
        // The cast keeps the low eight bits: 0x3fff in two bytes is written as ff, then 3f.
        recording_.put(static_cast<char>(whole >> (8 * i)));
    }
}

void X87Answers::Put(std::uint64_t whole)
{
    PutWhole(whole, 8);
}

void X87Answers::Put(const X87Bits& bits)
{
    PutWhole(bits.SignAndExponent, 2);
    PutWhole(bits.Significand, 8);
}

void X87Answers::Put(bool truth)
{
    recording_.put(truth ? 1 : 0);
}

// The length goes first, so the text may hold any byte, zero included.
void X87Answers::Put(const std::string& text)
{
    PutWhole(text.size(), 8);
    recording_.write(text.data(), static_cast<std::streamsize>(text.size()));
}

void X87Answers::GetBytes(char* bytes, std::size_t count)
{
    if (!playback_.read(bytes, static_cast<std::streamsize>(count))) {
        throw std::runtime_error(path_ + " ends before this test's last question");
    }
}

// Undoes PutWhole by starting from the last byte: ff 3f gives 0x3f, then 0x3fff. byteCount must
// not exceed 8, the size of the buffer.
std::uint64_t X87Answers::GetWhole(int byteCount)
{
    unsigned char bytes[8];
    GetBytes(reinterpret_cast<char*>(bytes), static_cast<std::size_t>(byteCount));
    std::uint64_t whole = 0;
    for (int i = byteCount - 1; i >= 0; --i) {
        whole = whole << 8 | bytes[i];
    }
    return whole;
}

void X87Answers::Get(std::uint64_t& whole)
{
    whole = GetWhole(8);
}

void X87Answers::Get(X87Bits& bits)
{
    bits.SignAndExponent = static_cast<std::uint16_t>(GetWhole(2));
    bits.Significand = GetWhole(8);
}

void X87Answers::Get(bool& truth)
{
    char byte = 0;
    GetBytes(&byte, 1);
    truth = byte != 0;
}

void X87Answers::Get(std::string& text)
{
    // The string needs its full size before GetBytes writes into it.
    text.resize(GetWhole(8));
    GetBytes(text.data(), text.size());
}
