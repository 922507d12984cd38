#include <gtest/gtest.h>
TEST(Lifecycle, Placeholder) {}
