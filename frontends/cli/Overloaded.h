// The visitor built from lambdas, for std::visit over transcript entries.
#pragma once

namespace kelvarin::cli {

template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
// Spelled out for compilers without C++20's aggregate deduction (clang 14).
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

}  // namespace kelvarin::cli
