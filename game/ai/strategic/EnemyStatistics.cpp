/*
 * Keeps a weighted running mean of strengths and type counts, and the plain sums that feed it.
 * Taking a sample does not advance the sample count; the owner does that through setSamples, or
 * the next sample weighs too much.
 */
#include "game/ai/strategic/EnemyStatistics.h"

namespace quor::gw::ai::strategic {

// With 3 samples, weight 1, an old mean of 8 and a new value of 4, the result is 8 * 3 / 4 + 1 / 4
// * 4 = 7.
void EnemyStatistics::sample(const float* newStrengths, const int* newTypes) {
    const float n = static_cast<float>(samples);
    const float t = n + sampleWeight;
    for (int i = 0; i < kStatisticsValues; ++i) {
        strengths[i] = strengths[i] * n / t + sampleWeight / t * newStrengths[i];
        types[i] = types[i] * n / t + sampleWeight / t * static_cast<float>(newTypes[i]);
    }
}

void EnemyStatistics::add(const EnemyStatistics& other) {
    for (int i = 0; i < kStatisticsValues; ++i) {
        strengths[i] += other.strengths[i];
        types[i] += other.types[i];
    }
    samples += other.samples;
}

void EnemyStatistics::clear() {
    for (int i = 0; i < kStatisticsValues; ++i)
        strengths[i] = types[i] = 0.0f;
    samples = 0;
}

void SampleHelper::addSample(const float* values, int index, float* sums, int* counts, int n) {
    for (int i = 0; i < n; ++i)
        sums[i] += values[i];
    // Scripts can name every type at once (6), which is no index of its own.
    if (index >= 0 && index < n)
        counts[index] += 1;
}

void SampleHelper::clear(float* sums, int* counts, int n) {
    for (int i = 0; i < n; ++i) {
        sums[i] = 0.0f;
        counts[i] = 0;
    }
}

}  // namespace quor::gw::ai::strategic
