// math_sweep [FUNCTION...] [--threads N]: every float (all 2^32 bit patterns) through the
// game's one-argument elementary functions, each result compared with the long-double
// reference rounded to float. Prints, per function, how many results are not the correctly
// rounded float and the largest distance in units in the last place; exits 1 when any result
// is more than one unit away. Without names it sweeps them all (about a minute each per core).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Mathf.h"
#include "tests/support/FloatUlps.h"

namespace {

struct Function {
    const char* name;
    float (*ours)(float);
    long double (*ref)(long double);
};

const Function kFunctions[] = {
    {"sin", ab::Mathf::Sin, sinl},       {"cos", ab::Mathf::Cos, cosl},
    {"tan", ab::Mathf::Tan, tanl},       {"asin", ab::Mathf::Asin, asinl},
    {"acos", ab::Mathf::Acos, acosl},    {"atan", ab::Mathf::Atan, atanl},
    {"exp", ab::Mathf::Exp, expl},       {"exp2", ab::Mathf::Exp2, exp2l},
    {"log", ab::Mathf::Log, logl},       {"log2", ab::Mathf::Log2, log2l},
    {"log10", ab::Mathf::Log10, log10l},
};

struct Result {
    std::uint64_t misrounded = 0;
    int worst = 0;
    std::uint32_t worstBits = 0;
};

Result Sweep(const Function& f, unsigned threads) {
    std::vector<Result> parts(threads);
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t)
        pool.emplace_back([&, t] {
            Result& r = parts[t];
            const std::uint64_t begin = (std::uint64_t{1} << 32) * t / threads,
                                end = (std::uint64_t{1} << 32) * (t + 1) / threads;
            for (std::uint64_t u = begin; u < end; ++u) {
                const auto bits = static_cast<std::uint32_t>(u);
                float x;
                std::memcpy(&x, &bits, sizeof x);
                const float want = static_cast<float>(f.ref(x));
                const int d = ab::test::UlpDistance(f.ours(x), want);
                r.misrounded += d != 0;
                if (d > r.worst) {
                    r.worst = d;
                    r.worstBits = bits;
                }
            }
        });
    for (auto& th : pool)
        th.join();
    Result all;
    for (const Result& r : parts) {
        all.misrounded += r.misrounded;
        if (r.worst > all.worst) {
            all.worst = r.worst;
            all.worstBits = r.worstBits;
        }
    }
    return all;
}

}  // namespace

int main(int argc, char** argv) {
    unsigned threads = std::max(1u, std::thread::hardware_concurrency() / 2);
    std::vector<std::string> names;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--threads" && i + 1 < argc)
            threads = static_cast<unsigned>(std::max(1, std::atoi(argv[++i])));
        else
            names.push_back(a);
    }
    bool ok = true, matched = false;
    for (const Function& f : kFunctions) {
        if (!names.empty() &&
            std::find(names.begin(), names.end(), std::string{f.name}) == names.end())
            continue;
        matched = true;
        const Result r = Sweep(f, threads);
        float at;
        std::memcpy(&at, &r.worstBits, sizeof at);
        std::printf("%-6s %10llu of 2^32 not correctly rounded, worst %d ulp (at %a)\n", f.name,
                    static_cast<unsigned long long>(r.misrounded), r.worst, at);
        std::fflush(stdout);
        ok = ok && r.worst <= 1;
    }
    if (!matched) {
        std::fprintf(stderr, "math_sweep: no such function\n");
        return 2;
    }
    return ok ? 0 : 1;
}
