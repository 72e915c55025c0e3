// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTest>

// Qt's QTRY_* macros, without what their expansion in Qt 6.7 and later brings to every caller: a
// conversion of the timeout from long to int, which -Wconversion reports. Each waits for the
// condition with events handled, then checks it with Qt's usual message.
#define TRY_VERIFY_WITHIN(condition, ms)                                        \
    do {                                                                        \
        if (!QTest::qWaitFor([&] { return bool(condition); }, ms)) QVERIFY(condition); \
    } while (false)
#define TRY_VERIFY2_WITHIN(condition, message, ms)                              \
    do {                                                                        \
        if (!QTest::qWaitFor([&] { return bool(condition); }, ms)) QVERIFY2(condition, message); \
    } while (false)
#define TRY_COMPARE_WITHIN(actual, expected, ms)                                \
    do {                                                                        \
        if (!QTest::qWaitFor([&] { return (actual) == (expected); }, ms))       \
            QCOMPARE(actual, expected);                                         \
    } while (false)
#define TRY_VERIFY(condition) TRY_VERIFY_WITHIN(condition, 5000)
#define TRY_COMPARE(actual, expected) TRY_COMPARE_WITHIN(actual, expected, 5000)
