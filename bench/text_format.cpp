// Cost of the counter texts, which screens rebuild whenever a shown amount changes.
#include <benchmark/benchmark.h>

#include "core/util/Util.h"
#include "platform/text/NetFormat.h"

namespace {

void BM_ShortNumberText(benchmark::State& state) {
    double value = 1234567.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Util::GetNumberByKMBT(value));
        // The amount moves on in every iteration, so the formatter doesn't get the same input each
        // time.
        value += 1013.0;
    }
}
BENCHMARK(BM_ShortNumberText);

void BM_CompositeWithTwoNumbers(benchmark::State& state) {
    int amount = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::NetFormat::Format("{0}/{1}", amount, 100));
        ++amount;
    }
}
BENCHMARK(BM_CompositeWithTwoNumbers);

void BM_CustomPattern(benchmark::State& state) {
    float value = 12.25f;
    for (auto _ : state) {
        // In .NET patterns "#0.##" shows at least one whole digit and at most two decimals: 12.25
        // gives "12.25" and 13 gives "13".
        benchmark::DoNotOptimize(platform::NetFormat::ToString(value, "#0.##"));
        value += 0.01f;
    }
}
BENCHMARK(BM_CustomPattern);

void BM_ClockText(benchmark::State& state) {
    // 90061 is 86400 + 3600 + 60 + 1, one each of day, hour, minute and second, so no part of the
    // time is zero at the start.
    int second = 90061;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Util::GetReplaceTime3(second));
        ++second;
    }
}
BENCHMARK(BM_ClockText);

}  // namespace
