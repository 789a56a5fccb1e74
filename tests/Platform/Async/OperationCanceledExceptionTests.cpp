/*
 * Checks that Is classifies a stored exception by its type, accepting subclasses and answering
 * false, without throwing, for everything else tried.
 */
#include "Platform/Async/OperationCanceledException.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Platform;

namespace {

class DerivedCancellation : public OperationCanceledException
{
};

} // namespace

TEST(OperationCanceledException, IsRecognisesItAndItsSubclassesOnly)
{
    EXPECT_TRUE(OperationCanceledException::Is(std::make_exception_ptr(OperationCanceledException())));
    EXPECT_TRUE(OperationCanceledException::Is(std::make_exception_ptr(DerivedCancellation())));
    EXPECT_FALSE(OperationCanceledException::Is(std::make_exception_ptr(std::runtime_error("x"))));
    // An int has no std::exception base, so a check that caught only that type would let it
    // escape.
    EXPECT_FALSE(OperationCanceledException::Is(std::make_exception_ptr(42)));
    EXPECT_FALSE(OperationCanceledException::Is(nullptr));
}
