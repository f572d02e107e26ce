// Conversions per second for numbers and dates in en-US and de-DE, over mixed typical inputs.
#include <benchmark/benchmark.h>

#include <vector>

#include "automation/Conversions.h"

namespace kelvarin::conv {
namespace {

// One locale with its sample inputs. The texts are written in that locale's own style, so they
// must be converted with the locale beside them.
struct Inputs {
    LocaleInfo locale;
    std::vector<Text> numbers;
    std::vector<double> values;
    std::vector<Text> dates;
    std::vector<OleDate> serials;
};

// Both sets are built once, on the first call, and live until the program ends, so the references
// stay valid. Any argument other than 0 selects de-DE.
const Inputs& inputs(int64_t which) {
    static const Inputs enUS{
        LocaleInfo::enUS(),
        {u"7", u" 1,234.5 ", u"-0.001", u"1.5e-3", u"$1,000.00", u"3.14159265358979", u"(42)"},
        {7, 1234.5, 1.0 / 3, 1.2e15, 5.6789e-11, -32768, 0.1 + 0.2},
        {u"1/25/2001 8:30:00", u"January 25, 2001", u"8:30:00 PM", u"2013-05-14 02:04:12",
         u"25 January 2001", u"8:30:00 Jan. 25, 2001", u"1/1/08"},
        {OleDate{36916.3541666667}, OleDate{39448}, OleDate{0.854166666666667}, OleDate{-49192.24},
         OleDate{2958465}}};
    static const Inputs deDE{
        LocaleInfo::deDE(),
        {u"7", u" 1.234,5 ", u"-0,001", u"1,5e-3", u"1.000,00 \u20AC", u"3,14159265358979",
         u"(42)"},
        {7, 1234.5, 1.0 / 3, 1.2e15, 5.6789e-11, -32768, 0.1 + 0.2},
        {u"25.01.2001 08:30:00", u"25. Januar 2001", u"20:30:00", u"2013-05-14 02:04:12",
         u"25 Januar 2001", u"08:30:00 25.01.2001", u"1.1.08"},
        {OleDate{36916.3541666667}, OleDate{39448}, OleDate{0.854166666666667}, OleDate{-49192.24},
         OleDate{2958465}}};
    return which == 0 ? enUS : deDE;
}

template <class Items, class Convert>
void run(benchmark::State& state, const Items& items, Convert convert) {
    // Fetched before the loop, so building the inputs is not timed. items must come from the same
    // argument, or the texts would not fit the locale.
    const Inputs& in = inputs(state.range(0));
    state.SetLabel(in.locale.name);
    std::size_t i = 0;
    for (auto _ : state) {
        // DoNotOptimize keeps the compiler from removing a conversion whose result is not used.
        benchmark::DoNotOptimize(convert(items[i], in.locale));
        // Starts again after the last item without a division in the timed loop. items must not be
        // empty, since items[0] is read first.
        i = i + 1 == items.size() ? 0 : i + 1;
    }
    // One conversion per iteration; this yields the items_per_second that the bench table judges.
    state.SetItemsProcessed(state.iterations());
}

void ParseDouble(benchmark::State& state) {
    run(state, inputs(state.range(0)).numbers,
        [](const Text& t, const LocaleInfo& l) { return parseDouble(t, l); });
}
// Uses the same texts as ParseDouble, fractions and exponents included, so the two rates can be
// compared.
void ParseI4(benchmark::State& state) {
    run(state, inputs(state.range(0)).numbers,
        [](const Text& t, const LocaleInfo& l) { return parseI4(t, l); });
}
void FormatDouble(benchmark::State& state) {
    run(state, inputs(state.range(0)).values,
        [](double v, const LocaleInfo& l) { return formatDouble(v, l); });
}
void ParseDate(benchmark::State& state) {
    run(state, inputs(state.range(0)).dates,
        [](const Text& t, const LocaleInfo& l) { return parseDate(t, l); });
}
void FormatDate(benchmark::State& state) {
    run(state, inputs(state.range(0)).serials,
        [](OleDate d, const LocaleInfo& l) { return formatDate(d, l); });
}

// Argument 0 is en-US, 1 is de-DE.
BENCHMARK(ParseDouble)->Arg(0)->Arg(1);
BENCHMARK(ParseI4)->Arg(0)->Arg(1);
BENCHMARK(FormatDouble)->Arg(0)->Arg(1);
BENCHMARK(ParseDate)->Arg(0)->Arg(1);
BENCHMARK(FormatDate)->Arg(0)->Arg(1);

}  // namespace
}  // namespace kelvarin::conv
