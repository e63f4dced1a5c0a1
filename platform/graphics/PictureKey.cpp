/*
 * Builds a picture's key as two lists, numbers and texts, and folds both into one hash.
 */
#include "PictureKey.h"

#include <QHashFunctions>

#include <bit>

namespace Platform {

void TPictureKey::Clear()
{
    FNumbers.clear();
    FTexts.clear();
}

TPictureKey& TPictureKey::AddNumber(std::int64_t Value)
{
    FNumbers.push_back(Value);
    return *this;
}

TPictureKey& TPictureKey::Add(double Value)
{
    // The bits are kept, not a rounded value: 1.0 becomes 0x3FF0000000000000, and 0.0 and -0.0
    // differ.
    return AddNumber(std::bit_cast<std::int64_t>(Value));
}

TPictureKey& TPictureKey::Add(const String& Value)
{
    FTexts.push_back(Value);
    return *this;
}

std::size_t TPictureKey::Hash() const
{
    std::size_t Seed = qHashRange(FNumbers.begin(), FNumbers.end());
    for (const String& Text : FTexts)
        Seed = qHashMulti(Seed, Text);
    return Seed;
}

} // namespace Platform
