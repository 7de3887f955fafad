// The cost of coming back to a log. A locked adult keeps the catch-up going for the whole absence, which is its worst
// case. Thirty days should take well under one frame of 16 ms, and the fitted complexity should be linear.
#include <benchmark/benchmark.h>

#include "rules/inventory/Inventory.h"
#include "support/HeadlessPlant.h"
#include "support/TestGame.h"

namespace {

constexpr int LongestFood = 4;

void catchUpWithALockedAdult(benchmark::State& state) {
    const std::chrono::days absence(state.range(0));
    Inventory::getInstance().setSystemFlag(SystemFlag::TutorialFinished, true);
    HeadlessPlant plant;
    plant.place(0, PlantLogic::getNormalFunglingId(), FunglingState::LockedFlag);
    plant->useFood(LongestFood);
    PlantLogicState departure = plant->serializePlantLogicToState();

    for (auto _ : state) {
        state.PauseTiming();
        departure.lastUpdateDate = engine::Clock::now() - absence;
        plant->initializeWithState(departure);
        state.ResumeTiming();
        plant->update(HeadlessPlant::FrameSeconds);
    }
    state.SetComplexityN(absence.count());
}

BENCHMARK(catchUpWithALockedAdult)
    ->ArgName("days")
    ->Arg(3)
    ->Arg(30)
    ->Arg(300)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

int main(int argc, char** argv) {
    const TestGame game;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
