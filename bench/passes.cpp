// One inference pass: generated C, the kernel and the yardstick, over the same random inputs.
#include <array>
#include <cmath>
#include <random>

#include "controllers.h"
#include "measure.h"
#include "systems.h"
#include "yardstick.h"

namespace qv::bench {
namespace {

using Sample = std::array<unsigned short, 4>;

std::vector<Sample> RandomSamples(size_t count, unsigned maxCode) {
    std::mt19937 random(1);
    std::vector<Sample> samples(count);
    for (Sample& sample : samples) {
        // The remainder runs from 0 to maxCode inclusive. All four codes are filled, though a
        // system with two inputs reads only the first two.
        for (unsigned short& code : sample)
            code = static_cast<unsigned short>(random() % (maxCode + 1));
    }
    return samples;
}

template <typename Pass>
Measurement TimeOverSamples(const std::vector<Sample>& samples, Pass pass) {
    // The samples are held by reference, so they must outlive the measurement.
    return TimeOf([&samples, pass] {
        for (const Sample& sample : samples) {
            // The volatile store keeps the optimiser from dropping a pass whose result nobody
            // reads.
            [[maybe_unused]] volatile auto kept = pass(sample.data());
        }
    });
}

void MeasureSystem(SystemSize size, unsigned (*generated)(const unsigned short*), size_t sampleCount, double limit,
                   std::vector<Figure>& figures) {
    System system(size);
    Kernel& kernel = system.engine.kernel;
    Yardstick yardstick(system.project);
    const auto byHand = [&](const unsigned short* inputs) { return yardstick.Run(inputs); };
    const auto inKernel = [&](const unsigned short* inputs) {
        for (int input = 0; input < size.inputs; ++input)
            kernel.SetCrispCode(input, inputs[input]);
        kernel.FuzzyTask();
        // The output's value comes right after those of the inputs, at index 2 for the small
        // system and 4 for the large one.
        return kernel.tables().crispValues[size.inputs];
    };

    const std::vector<Sample> samples = RandomSamples(sampleCount, system.project.inputs().front()->maxDef);
    for (const Sample& sample : samples) {
        const unsigned result = generated(sample.data());
        // Speed is compared only once the results agree. The kernel must match the generated C
        // exactly; the yardstick does not round, so it may be up to one code away: 499.4 passes
        // against 500, 501.5 does not.
        if (inKernel(sample.data()) != result || std::abs(byHand(sample.data()) - result) > 1)
            throw std::runtime_error("the three do not compute the same");
    }
    const std::string name = ToLower(size.name);
    figures.push_back(Compare("generated C against the yardstick, " + name, limit, TimeOverSamples(samples, generated),
                              TimeOverSamples(samples, byHand)));
    figures.push_back(Compare("kernel against generated C, " + name, 1.2, TimeOverSamples(samples, inKernel),
                              TimeOverSamples(samples, generated)));
}

}  // namespace

std::vector<Figure> MeasurePasses() {
    InitControllers();
    std::vector<Figure> figures;
    // The large system gets fewer samples because a pass has more to do: 7^4 = 2,401 rules against
    // 5^2 = 25.
    MeasureSystem(kSmall, RunSmall, 200'000, 0.7, figures);
    MeasureSystem(kLarge, RunLarge, 5'000, 0.2, figures);
    return figures;
}

}  // namespace qv::bench
