#include <gmock/gmock.h>

#include "support/FreshProcess.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // The listeners own what they are given.
    testing::UnitTest::GetInstance()->listeners().Append(new FreshProcess);
    return RUN_ALL_TESTS();
}
