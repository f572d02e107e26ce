// The function editor in the headless model on a function with 1,000 parameters and 1,000
// properties, and the row operations also with 30,000 of each: each operation a person does,
// timed on its own (manual time, so the set-up and the undo between operations are not counted).
// The benchmark's argument is the number of rows of each grid.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "automation/Dictionary.h"
#include "component/KeyScheme.h"
#include "editor/frmFuncDlg.h"
#include "entry/clsWizDlgs.h"
#include "fuzz/entries/HeadlessImport.h"
#include "model/Enumerations.h"
#include "ui/HeadlessModalHost.h"
#include "ui/ModalHost.h"
#include "ui/UserActionDriver.h"

namespace kelvarin::bench {
namespace {

using Clock = std::chrono::steady_clock;
using Driver = ui::UserActionDriver;

// The function being edited, in the single-function keys: inputs and one output, and
// properties of type long.
std::shared_ptr<Dictionary> hostWithLargeFunction(int32_t rows) {
    auto oSD = std::make_shared<Dictionary>();
    oSD->setItem(Text(keys::kOperation), int16_t{1});
    oSD->setItem(Text(keys::kFuncName), Text(u"Large"));
    oSD->setItem(Text(keys::kFuncDesc), Text(u"A function with many rows"));
    oSD->setItem(Text(keys::kMode), static_cast<int32_t>(fmTable));
    oSD->setItem(Text(keys::kIsOrderSig), int16_t{0});
    oSD->setItem(Text(keys::kRepCnt), int16_t{0});
    oSD->setItem(Text(keys::kParamCount), static_cast<int16_t>(rows));
    for (int32_t j = 1; j <= rows; ++j) {
        const bool output = j == rows;
        oSD->setItem(numberedKey(keys::kParamName, j),
                     output ? Text(u"result") : u"p" + decimalText(j));
        oSD->setItem(numberedKey(keys::kParamType, j), static_cast<int32_t>(ptVector));
        oSD->setItem(numberedKey(keys::kDataType, j), static_cast<int32_t>(daDouble));
        oSD->setItem(numberedKey(keys::kIOType, j),
                     static_cast<int32_t>(output ? ioOutput : ioInput));
    }
    oSD->setItem(Text(keys::kPropCount), static_cast<int16_t>(rows));
    for (int32_t j = 1; j <= rows; ++j) {
        oSD->setItem(numberedKey(keys::kPropName, j), u"prop" + decimalText(j));
        oSD->setItem(numberedKey(keys::kPropType, j), static_cast<int32_t>(prLong));
        oSD->setItem(numberedKey(keys::kDefValue, j), Text(u"1"));
        oSD->setItem(numberedKey(keys::kPropDesc, j), Text(u"Setting"));
    }
    return oSD;
}

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The headless host, with the editor's modal host on top.
class EditorSession {
  public:
    EditorSession() { ui::installModalHost(m_host); }
    EditorSession(const EditorSession&) = delete;
    EditorSession& operator=(const EditorSession&) = delete;

    // Opens the editor on oSD and runs script while it is shown. An action the editor refused
    // ends the benchmark with its reason.
    void show(benchmark::State& state, const std::shared_ptr<Dictionary>& oSD,
              ui::HeadlessModalHost::Script script) {
        m_host->enqueue(std::move(script));
        try {
            m_services.wizard().DisplayDialog(oSD);
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
        }
    }
    // Error boxes would mean the operation did not do what it is timed for.
    void requireNoBoxes(benchmark::State& state) const {
        if (m_services.tally().boxes != 0)
            state.SkipWithError(
                (std::to_string(m_services.tally().boxes) + " boxes shown").c_str());
    }

  private:
    headless::HeadlessImport m_services;
    std::shared_ptr<ui::HeadlessModalHost> m_host = std::make_shared<ui::HeadlessModalHost>();
};

// Runs op once per iteration inside one display of the editor, timing op alone.
void timeInOneSession(benchmark::State& state, const std::function<void(Driver&)>& setUp,
                      const std::function<void(Driver&, benchmark::IterationCount)>& op,
                      const std::function<void(Driver&, benchmark::IterationCount)>& undo) {
    EditorSession session;
    session.show(state, hostWithLargeFunction(static_cast<int32_t>(state.range(0))),
                 [&](Driver& d) {
                     setUp(d);
                     benchmark::IterationCount i = 0;
                     for (auto _ : state) {
                         const auto start = Clock::now();
                         op(d, i);
                         state.SetIterationTime(secondsSince(start));
                         undo(d, i);
                         ++i;
                     }
                 });
    session.requireNoBoxes(state);
}

void Load(benchmark::State& state) {
    EditorSession session;
    const auto oSD = hostWithLargeFunction(static_cast<int32_t>(state.range(0)));
    for (auto _ : state) {
        const auto start = Clock::now();
        session.show(state, oSD, [&](Driver& d) {
            state.SetIterationTime(secondsSince(start));
            d.close();
        });
    }
    session.requireNoBoxes(state);
}

void Ok(benchmark::State& state) {
    EditorSession session;
    for (auto _ : state) {
        state.PauseTiming();
        const auto oSD = hostWithLargeFunction(static_cast<int32_t>(state.range(0)));
        state.ResumeTiming();
        session.show(state, oSD, [&](Driver& d) {
            const auto start = Clock::now();
            d.click(u"OKButton");
            state.SetIterationTime(secondsSince(start));
            if (d.form().isShown())
                state.SkipWithError("OK did not close the editor");
        });
    }
    session.requireNoBoxes(state);
}

// Add appends a row; deleting it again keeps the grid at 1,000 rows. The number in the default
// name never goes back and stops at 32,767, so one display adds a fixed number of rows.
void Add(benchmark::State& state, const char16_t* add, const char16_t* remove) {
    timeInOneSession(
        state, [](Driver&) {}, [&](Driver& d, auto) { d.click(add); },
        [&](Driver& d, auto) { d.click(remove); });
}

// A new name typed into row 1 or 2 in turn, committed by the click on the other row's name.
void CommitName(benchmark::State& state, const char16_t* grid) {
    timeInOneSession(
        state, [&](Driver& d) { d.clickCell(grid, 1, 1); },
        [&](Driver& d, benchmark::IterationCount i) {
            d.clickCell(grid, static_cast<int16_t>(i % 2 == 0 ? 2 : 1), 1);
        },
        [&](Driver& d, benchmark::IterationCount i) {
            d.type(u"edtGrid", u"n" + decimalText(static_cast<long long>(i)));
        });
}

// Row 2 down and back up, one move per iteration.
void Move(benchmark::State& state, const char16_t* grid, const char16_t* down, const char16_t* up) {
    timeInOneSession(
        state, [&](Driver& d) { d.clickCell(grid, 2, 2); },
        [&](Driver& d, benchmark::IterationCount i) { d.click(i % 2 == 0 ? down : up); },
        [](Driver&, auto) {});
}

void options(benchmark::internal::Benchmark* b) {
    b->UseManualTime()->Unit(benchmark::kMicrosecond);
}

// Load and OK at 1,000 rows; the row operations at 1,000 and at 30,000.
void rows(benchmark::internal::Benchmark* b) {
    options(b);
    b->Arg(1'000)->Arg(30'000);
}

BENCHMARK(Load)->Apply(options)->Arg(1'000);
constexpr benchmark::IterationCount kAdds = 2'000;
BENCHMARK_CAPTURE(Add, param, u"cmdAddParam", u"cmdDelParam")->Apply(rows)->Iterations(kAdds);
BENCHMARK_CAPTURE(Add, prop, u"cmdAddProp", u"cmdDelProp")->Apply(rows)->Iterations(kAdds);
BENCHMARK_CAPTURE(CommitName, param, u"grdParams")->Apply(rows);
BENCHMARK_CAPTURE(CommitName, prop, u"grdProps")->Apply(rows);
BENCHMARK_CAPTURE(Move, param, u"grdParams", u"cmdMvParamDwn", u"cmdMvParamUp")->Apply(rows);
BENCHMARK_CAPTURE(Move, prop, u"grdProps", u"cmdMvPropDwn", u"cmdMvPropUp")->Apply(rows);
BENCHMARK(Ok)->Apply(options)->Arg(1'000);

}  // namespace
}  // namespace kelvarin::bench
