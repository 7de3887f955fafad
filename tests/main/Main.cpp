#include <gmock/gmock.h>

#include "engine/base/LeakCheck.h"
#include "support/FreshProcess.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // The listeners own what they are given.
    testing::UnitTest::GetInstance()->listeners().Append(new FreshProcess);
    const int result = RUN_ALL_TESTS();
    engine::LeakCheck::atTheEnd();
    return result;
}
