// The yardstick engines live with the tests, which check the fast engines
// against them; the benchmarks measure against the same code.
#include "../../tests/support/plain_engines.cpp"
