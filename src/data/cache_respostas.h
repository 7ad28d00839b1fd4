#pragma once
// The reply cache that every window process shares through the settings
// store: ApoioZQ-0\Resp\<key> = the reply text, key = CalculaMD5 of the
// lower-cased URL. The request routine answers repeated quote requests from
// it while the request queue fetches the current reply in the background.
//
// Bounds, so that the settings store never grows without end and a stale
// reply is never passed off as current:
// - a reply longer than kBytesMaximosResposta is not cached;
// - an entry older than kIdadeMaximaCacheSeg is not answered (a miss);
// - at most kEntradasMaximasCache entries and kBytesMaximosCache bytes of
//   replies: writing past either bound drops the oldest entries first.
// The time and size of each entry live beside it, under
// ApoioZQ-0\RespIdade\<key> = "<seconds> <bytes>"; an entry without them
// (written by anything but this module) is a miss.
#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

class Relogio;

inline constexpr int64_t kIdadeMaximaCacheSeg = 600;
inline constexpr int64_t kEntradasMaximasCache = 200;
inline constexpr int64_t kBytesMaximosResposta = 4LL << 20;
inline constexpr int64_t kBytesMaximosCache = 32LL << 20;

// The key of a URL: lower-case hexadecimal MD5 of the URL in lower case.
std::string ChaveCache(std::string_view url);

// The cached reply of the URL; empty when absent, too old or unreadable at
// `relogio`'s moment.
std::string LeRespostaCache(std::string_view url, const Relogio& relogio);

// Stores a reply (not an empty one) for the URL, stamped with `relogio`'s
// moment, replacing the earlier one, and keeps the cache within its bounds.
// False when nothing was stored.
bool GravaRespostaCache(std::string_view url, std::string_view resposta, const Relogio& relogio);

}  // namespace qv
