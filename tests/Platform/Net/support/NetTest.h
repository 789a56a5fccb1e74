#pragma once

#include "Platform/Net/NetService.h"
#include "Platform/Net/TlsTrust.h"
#include "Platform/Net/support/RealLoop.h"

#include <gtest/gtest.h>

namespace Platform::Net::Testing {

// Each test gets a fresh network service and the system trust store alone: no pooled
// connection or trusted test certificate leaks into the next test.
class NetTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        NetService::Shutdown();
        TlsTrust::ResetForTests();
    }

    RealLoop Loop;
};

} // namespace Platform::Net::Testing
