#pragma once
// A running summary of the hostile units a side has seen at a strategic object: six strengths and six type
// counts, averaged over the samples taken (the object counts them), and the sums and counts the object
// gathers while it samples.
namespace quor::gw::ai::strategic {

inline constexpr int kStatisticsValues = 6;

class EnemyStatistics {
public:
    // The new values weigh sampleWeight against the samples already taken.
    void sample(const float* newStrengths, const int* newTypes);
    // The other record's values and samples are added; the weight stays.
    void add(const EnemyStatistics& other);
    // Values and samples to 0; the weight stays.
    void clear();

    float getSampleWeight() const { return sampleWeight; }
    const float* getStrengths() const { return strengths; }
    const float* getTypes() const { return types; }
    int getSamples() const { return samples; }
    void setSamples(int count) { samples = count; }

private:
    float sampleWeight = 1.0f;
    float strengths[kStatisticsValues] = {};
    float types[kStatisticsValues] = {};
    int samples = 0;
};

struct SampleHelper {
    // Sums the n values and counts one sample at index; an index outside 0 to n - 1 counts none.
    static void addSample(const float* values, int index, float* sums, int* counts, int n);
    static void clear(float* sums, int* counts, int n);
};

}  // namespace quor::gw::ai::strategic
