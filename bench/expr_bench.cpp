// Nanoseconds per evaluation of a parsed formula: the fast evaluation, the plain tree walk, the
// same formula written in C++, and muparser. x walks through a table so that no call can be
// folded away. Each run also counts heap allocations inside the timed loop ("allocs"), which
// must be 0 for our evaluation.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <string>
#include <utility>

#include "expr/Expression.h"

#if TARNWICK_HAVE_MUPARSER
#include <muParser.h>
#endif

namespace {

std::size_t allocationCount = 0;  // the benchmarks run on one thread

}  // namespace

void* operator new(std::size_t size) {
    ++allocationCount;
    if (void* p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

// 1024 values spread over [-10, 10), the kind of range a plot samples.
const std::array<double, 1024> kXs = [] {
    std::array<double, 1024> xs{};
    for (std::size_t i = 0; i < xs.size(); ++i) {
        xs[i] = -10.0 + 20.0 * static_cast<double>((i * 389) % xs.size()) / xs.size();
    }
    return xs;
}();

double Square(double x) {
    return std::pow(x, 2);
}
double SinCos(double x) {
    return std::sin(x) * std::cos(x) + std::pow(x, 2);
}
double LogTan(double x) {
    return std::sqrt(std::fabs(x)) * std::log(std::pow(x, 2) + 1) - std::tan(x / 3);
}
double Rational(double x) {
    return ((x + 1) * (x - 2) * (x + 3)) / (std::pow(x, 2) + 1);
}
// A formula holds at most 255 bytes, so the 40-term polynomial has no coefficients
// (1+2*x+...+40*x^39 would take 294): 1+x+x^2+...+x^39, 185 bytes, 38 calls of pow.
double Polynomial(double x) {
    // Added from the left, like the formula.
    return [x]<std::size_t... k>(std::index_sequence<k...>) {
        double sum = 1 + x;
        ((sum = sum + std::pow(x, k + 2)), ...);
        return sum;
    }
    (std::make_index_sequence<38>());
}

std::string PolynomialText() {
    std::string text = "1+x";
    for (int k = 2; k < 40; ++k) {
        text += "+x^" + std::to_string(k);
    }
    return text;
}

struct Formula {
    const char* label;
    std::string text;
    double (*native)(double);
};

const Formula kFormulas[] = {
    {"x^2", "x^2", &Square},
    {"sin(x)*cos(x)+x^2", "sin(x)*cos(x)+x^2", &SinCos},
    {"sqrt(abs(x))*ln(x^2+1)-tan(x/3)", "sqrt(abs(x))*ln(x^2+1)-tan(x/3)", &LogTan},
    {"((x+1)*(x-2)*(x+3))/(x^2+1)", "((x+1)*(x-2)*(x+3))/(x^2+1)", &Rational},
    {"polynomial of 40 terms", PolynomialText(), &Polynomial},
};

// Runs `evaluate` over the x table, counting allocations made inside the timed loop.
template <typename Evaluate>
void Measure(benchmark::State& state, Evaluate evaluate) {
    std::size_t i = 0;
    const std::size_t allocationsBefore = allocationCount;
    for (auto _ : state) {
        benchmark::DoNotOptimize(evaluate(kXs[i]));
        i = (i + 1) % kXs.size();
    }
    state.counters["allocs"] = static_cast<double>(allocationCount - allocationsBefore);
}

void BM_Evaluate(benchmark::State& state, const Formula* formula) {
    if (formula->text.size() > 255) {
        state.SkipWithError("longer than a formula may be");
        return;
    }
    const CExpression expression(formula->text);
    Measure(state, [&](double x) { return expression.Evaluate(x); });
}

void BM_EvaluateNode(benchmark::State& state, const Formula* formula) {
    const CExpression expression(formula->text);
    const ExprNode* root = expression.Root();
    Measure(state, [root](double x) { return CExpression::EvaluateNode(root, x); });
}

void BM_HandWritten(benchmark::State& state, const Formula* formula) {
    double (*native)(double) = formula->native;
    benchmark::DoNotOptimize(native);
    Measure(state, native);
}

#if TARNWICK_HAVE_MUPARSER
void BM_Muparser(benchmark::State& state, const Formula* formula) {
    mu::Parser parser;
    double x = 0.0;
    parser.DefineVar("x", &x);
    parser.SetExpr(formula->text);  // muparser knows the same names: sqrt, abs, ln, tan, ...
    parser.Eval();                  // the first evaluation compiles the bytecode
    Measure(state, [&](double value) {
        x = value;
        return parser.Eval();
    });
}
#endif

const int kRegistered = [] {
    for (const Formula& formula : kFormulas) {
        const std::string name = formula.label;
        benchmark::RegisterBenchmark((name + " / Evaluate").c_str(), BM_Evaluate, &formula);
        benchmark::RegisterBenchmark((name + " / EvaluateNode").c_str(), BM_EvaluateNode, &formula);
        benchmark::RegisterBenchmark((name + " / C++").c_str(), BM_HandWritten, &formula);
#if TARNWICK_HAVE_MUPARSER
        benchmark::RegisterBenchmark((name + " / muparser").c_str(), BM_Muparser, &formula);
#endif
    }
    return 0;
}();

}  // namespace

BENCHMARK_MAIN();
