// SPDX-License-Identifier: MIT
// Table sizes of the ordered dictionary, after .NET's HashHelpers.
#include "persistence/OrderedDictionary.h"

#include <array>
#include <limits>

namespace sg {

namespace {

// Turns a wanted minimum into a table size: the first listed prime that is large enough, else a
// search by trial division above the list. The list must stay ascending, because the lookup takes
// the first entry that fits.
constexpr std::array<std::int32_t, 72> kPrimes = {
    3,       7,       11,      17,      23,      29,      37,      47,      59,      71,      89,      107,
    131,     163,     197,     239,     293,     353,     431,     521,     631,     761,     919,     1103,
    1327,    1597,    1931,    2333,    2801,    3371,    4049,    4861,    5839,    7013,    8419,    10103,
    12143,   14591,   17519,   21023,   25229,   30293,   36353,   43627,   52361,   62851,   75431,   90523,
    108631,  130363,  156437,  187751,  225307,  270371,  324449,  389357,  467237,  560689,  672827,  807403,
    968897,  1162687, 1395263, 1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369};

constexpr std::int64_t kHashPrime = 101;
constexpr std::int64_t kMaxPrimeArrayLength = 0x7FEFFFFD;

// Expects a candidate of at least 2. Odd divisors up to the square root suffice, since a larger
// factor would pair with a smaller one already tried.
bool IsPrime(std::int64_t candidate) {
    if (candidate % 2 == 0) return candidate == 2;
    for (std::int64_t divisor = 3; divisor * divisor <= candidate; divisor += 2)
        if (candidate % divisor == 0) return false;
    return true;
}

}  // namespace

// A dictionary full at 3 pairs asks for 6 and gets 7; full at 7, it asks for 14 and gets 17. Zero
// gives 3.
std::int32_t NextTableSize(std::int64_t atLeast) {
    for (std::int32_t prime : kPrimes)
        if (prime >= atLeast) return prime;
    // Past the largest array .NET allows it stops growing by primes.
    if (atLeast > kMaxPrimeArrayLength) return static_cast<std::int32_t>(kMaxPrimeArrayLength);
    // Setting the low bit makes the start odd, so steps of 2 pass over even numbers only.
    for (std::int64_t candidate = atLeast | 1; candidate < std::numeric_limits<std::int32_t>::max(); candidate += 2)
        if (IsPrime(candidate) && (candidate - 1) % kHashPrime != 0) return static_cast<std::int32_t>(candidate);
    return std::numeric_limits<std::int32_t>::max();
}

}  // namespace sg
