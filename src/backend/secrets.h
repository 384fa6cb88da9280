#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lumenfort::backend {

// Random texts and one-way hashes for what must not be guessed or read back: session tokens and login keys.

// `bytes` random bytes from the system's generator, as lower-case hex.
std::string RandomHex(int bytes);

// A digit or capital letter, drawn evenly.
char RandomTailCharacter();

// A seed for the generator of chance, from the system's generator.
std::uint64_t RandomSeed();

// A one-way hash of the text, as hex. The same text always gives the same hash.
std::string HashSecret(std::string_view text);

}  // namespace lumenfort::backend
