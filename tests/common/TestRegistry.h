// Test classes register themselves here so a folder's test executable runs all of them without a
// hand-kept list. TW_TEST(Class) at the end of a test file is enough.
#pragma once

#include <QObject>
#include <functional>

namespace tw::test {

void registerTest(const char* name, std::function<QObject*()> make);

} // namespace tw::test

#define TW_TEST(Class)                                                                                                 \
    static const bool twRegistered##Class = (tw::test::registerTest(#Class, [] { return new Class; }), true);
