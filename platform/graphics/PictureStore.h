// The kept pictures of every control of the process, within one limit of bytes. A picture is
// found by its key and, where it was drawn over what lay under its control, by those pixels
// too, so controls that show the same picture over the same pixels share one; when room is
// needed, the least recently used leave first.
#pragma once

#include "PictureKey.h"

#include <QImage>

#include <array>
#include <cstddef>
#include <list>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Platform {

// A picture as it is kept, with what it was drawn over.
struct TKeptPicture {
    QImage Picture;
    // What lay under the control when the picture was drawn: a copy of those pixels or, when
    // they were one colour, one row of them (Backdrop then stays empty). Both stay empty for
    // a picture drawn on transparency, which lies over whatever is there.
    QImage Backdrop;
    std::vector<QRgb> BackdropRow;
    bool Transparent = false;

    // What it holds against the limit: its pixels, as Qt's own pixmap cache counts.
    qsizetype Bytes() const;
};

class TPictureStore {
public:
    // Of the order of Qt's pixmap cache (10 MB, which Qt's styles keep besides this), and
    // some 540 pictures of a 75 x 25 switch: every picture of a few dozen windows of
    // switches, while a long list scrolled through keeps no more than a check box list's
    // memory again.
    static constexpr qsizetype DefaultLimit = qsizetype(4096) * 1024;

    // The process's one store. Controls live on the GUI thread, and so does it.
    static TPictureStore& Instance();

    // The picture kept under Key that Matches (a predicate on a const TKeptPicture&) accepts,
    // made the most recently used; null when there is none.
    template <typename TMatches>
    const TKeptPicture* Find(const TPictureKey& Key, TMatches&& Matches);
    // Whether a picture of Bytes may be kept at all; one beyond the limit is drawn directly.
    bool Fits(qsizetype Bytes) const { return Bytes > 0 && Bytes <= FLimit; }
    // Keeps Picture under Key as the most recently used, dropping the least recently used
    // until it fits; Picture must fit.
    const TKeptPicture& Keep(const TPictureKey& Key, TKeptPicture Picture);

    // Whether a picture under Key's hash was asked for here before, among the last
    // RememberedAsks asks; notes this ask. For pictures worth keeping only where several
    // controls show them: the first control draws directly, the second keeps the picture for
    // itself and the rest.
    bool AskedBefore(const TPictureKey& Key);
    static constexpr std::size_t RememberedAsks = 256;

    qsizetype Limit() const { return FLimit; }
    // Drops the least recently used pictures beyond the new limit; 0 keeps none.
    void SetLimit(qsizetype Bytes);
    // The bytes and the number of pictures kept now.
    qsizetype Size() const { return FSize; }
    std::size_t Count() const { return FEntries.size(); }
    // Drops every picture and forgets every ask.
    void Clear();

private:
    struct TEntry {
        TPictureKey Key;
        std::size_t Hash = 0;
        TKeptPicture Kept;
    };
    using TEntries = std::list<TEntry>;

    void DropLeastRecentlyUsed();

    // Most recently used first; the index finds them by their keys' hashes.
    TEntries FEntries;
    std::unordered_multimap<std::size_t, TEntries::iterator> FIndex;
    qsizetype FSize = 0;
    qsizetype FLimit = DefaultLimit;
    // The hashes of the last asks, the oldest replaced first.
    std::array<std::size_t, RememberedAsks> FAsks{};
    std::size_t FAskCount = 0;
};

template <typename TMatches>
const TKeptPicture* TPictureStore::Find(const TPictureKey& Key, TMatches&& Matches)
{
    const auto [First, Last] = FIndex.equal_range(Key.Hash());
    for (auto It = First; It != Last; ++It) {
        const TEntries::iterator Entry = It->second;
        if (Entry->Key == Key && Matches(std::as_const(Entry->Kept))) {
            FEntries.splice(FEntries.begin(), FEntries, Entry);
            return &Entry->Kept;
        }
    }
    return nullptr;
}

} // namespace Platform
