/*
 * Runs HandOverSamples against an in-memory file and add-on, both played by FakeSamples through
 * three callbacks. The read callback fills the shared buffer, the add callback checks that the
 * value matches the record number, and progress writes its counts into a string. A FakeSamples
 * serves one run, because its read position is not reset.
 */
#include <gtest/gtest.h>

#include "base/text.h"
#include "debug/logic/sample_import.h"

namespace qv {
namespace {

// A file of `records` records whose first value is the record's number; record `bad` cannot be read.
struct FakeSamples {
    int records = 0;
    // -1 matches no record, since records are numbered from 0.
    int bad = -1;
    int refuseAt = -1;  // the add-on answers 0 to this record
    int read = 0;
    std::string calls;

    SampleImportResult Run() {
        double values[2] = {};
        return HandOverSamples({.read =
                                    [this](std::span<double> v) {
                                        if (read == bad)
                                            return DataRead::Error;
                                        if (read == records)
                                            return DataRead::End;
                                        v[0] = read++;
                                        return DataRead::Record;
                                    },
                                .add =
                                    [this](std::span<const double> v, int record) {
                                        EXPECT_EQ(v[0], record);
                                        return record != refuseAt;
                                    },
                                .progress = [this](int count) { calls += Format("%d ", count); }},
                               values);
    }
};

TEST(SampleImportTest, EveryRecordIsHandedOverWithItsNumber) {
    FakeSamples file{.records = 60};
    const SampleImportResult result = file.Run();
    EXPECT_EQ(result.handedOver, 60);
    EXPECT_FALSE(result.failed);
    // Progress comes after every 25 records; the last 10 of 60 bring no further call.
    EXPECT_EQ(file.calls, "25 50 ");
}

TEST(SampleImportTest, ABadRecordFailsAndTheAddOnMayStopEarly) {
    FakeSamples bad{.records = 60, .bad = 6};
    const SampleImportResult failed = bad.Run();
    EXPECT_EQ(failed.handedOver, 6);
    EXPECT_TRUE(failed.failed);

    FakeSamples refused{.records = 60, .refuseAt = 30};
    // The add-on refuses record 30, so records 0 to 29 count as handed over; its refusal ends the
    // import without making it a failure.
    const SampleImportResult stopped = refused.Run();
    EXPECT_EQ(stopped.handedOver, 30);
    EXPECT_FALSE(stopped.failed);
}

TEST(SampleImportTest, NoMoreRecordsThanTheAddOnCanNumber) {
    FakeSamples exact{.records = kMaxHandedOverSamples};
    EXPECT_FALSE(exact.Run().failed);

    // As many records as the limit allows are still handed over, and only the surplus makes the
    // import a failure.
    FakeSamples more{.records = kMaxHandedOverSamples + 10};
    const SampleImportResult result = more.Run();
    EXPECT_EQ(result.handedOver, kMaxHandedOverSamples);
    EXPECT_TRUE(result.failed);
}

}  // namespace
}  // namespace qv
