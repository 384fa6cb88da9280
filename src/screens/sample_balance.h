#pragma once

namespace lumenfort {

class BalanceTables;

// The balance tables as the title ships them, read once from the built title data, for the sample saves of
// the screen registries.
const BalanceTables& SampleBalance();

}  // namespace lumenfort
