#include "tests/support/sample.h"

#include <gmock/gmock.h>

namespace vorentis {
namespace {

TEST(Sample, GivesTheSameVolumesEachTime) {
    Workspace space;
    load_sample(space);
    const FileContents first = space.data_files();
    EXPECT_THAT(run_sample_script(space, "volumes"), testing::HasSubstr("EARTHWORK VOLUMES"));
    EXPECT_TRUE(space.data_files() == first);
}

}  // namespace
}  // namespace vorentis
