/*
 * Keeps pictures in a list ordered by last use, beside an index from key hash to list position.
 * Keep adds at the front and drops from the back, so list, index and byte total must change
 * together.
 */
#include "PictureStore.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace Platform {

qsizetype TKeptPicture::Bytes() const
{
    return Picture.sizeInBytes() + Backdrop.sizeInBytes()
           + static_cast<qsizetype>(BackdropRow.size() * sizeof(QRgb));
}

TPictureStore& TPictureStore::Instance()
{
    static TPictureStore Store;
    return Store;
}

const TKeptPicture& TPictureStore::Keep(const TPictureKey& Key, TKeptPicture Picture)
{
    // Measured first, because the picture is moved into its entry below.
    const qsizetype Bytes = Picture.Bytes();
    while (!FEntries.empty() && FSize + Bytes > FLimit)
        DropLeastRecentlyUsed();
    TEntry& Entry = FEntries.emplace_front(TEntry{Key, Key.Hash(), std::move(Picture)});
    FIndex.emplace(Entry.Hash, FEntries.begin());
    FSize += Bytes;
    return Entry.Kept;
}

bool TPictureStore::AskedBefore(const TPictureKey& Key)
{
    const std::size_t Hash = Key.Hash();
    // Until 256 asks are noted, only the first FAskCount slots count; later asks wrap, the 257th
    // overwriting slot 0.
    const auto Asked = FAsks.begin() + std::ptrdiff_t(std::min(FAskCount, RememberedAsks));
    if (std::find(FAsks.begin(), Asked, Hash) != Asked)
        return true;
    FAsks[FAskCount % RememberedAsks] = Hash;
    ++FAskCount;
    return false;
}

void TPictureStore::SetLimit(qsizetype Bytes)
{
    FLimit = std::max<qsizetype>(Bytes, 0);
    while (FSize > FLimit)
        DropLeastRecentlyUsed();
}

void TPictureStore::Clear()
{
    FIndex.clear();
    FEntries.clear();
    FSize = 0;
    FAskCount = 0;
}

void TPictureStore::DropLeastRecentlyUsed()
{
    const TEntries::iterator Last = std::prev(FEntries.end());
    const auto [First, End] = FIndex.equal_range(Last->Hash);
    // Different entries can share a hash, so the one to erase is recognised by its list position.
    for (auto It = First; It != End; ++It)
        if (It->second == Last) {
            FIndex.erase(It);
            break;
        }
    FSize -= Last->Kept.Bytes();
    FEntries.erase(Last);
}

} // namespace Platform
