// The visitor built from lambdas, for std::visit over transcript entries.
#pragma once

namespace kelvarin::cli {

template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};

}  // namespace kelvarin::cli
