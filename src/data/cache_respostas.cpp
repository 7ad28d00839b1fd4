/*
 * Keeps replies in the settings store as two entries under one key: the text in kSecao, its time
 * and size in kSecaoIdade. Reading reaches the text only through its stamp; writing stores both
 * and then prunes. Pruning lists the stamps alone, so a text without a stamp is neither answered
 * nor found for removal.
 */
#include "data/cache_respostas.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "common/conversoes.h"
#include "common/md5.h"
#include "platform/armazem_config.h"
#include "platform/relogio.h"

namespace qv {
namespace {

constexpr const char* kAplicacaoRespostas = "ApoioZQ-0";
constexpr const char* kSecao = "Resp";
constexpr const char* kSecaoIdade = "RespIdade";

struct Idade {
  int64_t segundos = 0, bytes = 0;
};

bool LeIdade(std::string_view texto, Idade& idade) {
  size_t espaco = texto.find(' ');
  if (espaco == std::string_view::npos) return false;
  const char* fim1 = texto.data() + espaco;
  const char* fim2 = texto.data() + texto.size();
  auto [p1, e1] = std::from_chars(texto.data(), fim1, idade.segundos);
  auto [p2, e2] = std::from_chars(fim1 + 1, fim2, idade.bytes);
  // Both numbers must fill their part completely: "1000 25" is read, "1000 25x" is refused because
  // p2 stops before fim2.
  return e1 == std::errc() && p1 == fim1 && e2 == std::errc() && p2 == fim2;
}

// Drops the oldest entries until the cache is within its bounds; entries
// past their age go first whatever the count.
void PodaCache(int64_t agora) {
  struct Entrada {
    std::string chave;
    Idade idade;
  };
  std::vector<Entrada> entradas;
  for (auto& [chave, valor] : ListaConfig(kAplicacaoRespostas, kSecaoIdade)) {
    Entrada e{chave, {}};
    if (!LeIdade(valor, e.idade)) e.idade = {};  // unreadable: oldest of all
    entradas.push_back(std::move(e));
  }
  std::sort(entradas.begin(), entradas.end(),
            [](const Entrada& a, const Entrada& b) { return a.idade.segundos > b.idade.segundos; });
  int64_t total = 0, contagem = 0;
  for (const auto& e : entradas) {
    // Runs from newest to oldest. An entry that does not fit adds nothing to total, so with 30 MB
    // kept a 4 MB entry goes while an older one of 1 MB can still stay.
    bool cabe = contagem < kEntradasMaximasCache && total + e.idade.bytes <= kBytesMaximosCache &&
                agora - e.idade.segundos <= kIdadeMaximaCacheSeg;
    if (cabe) {
      ++contagem;
      total += e.idade.bytes;
      continue;
    }
    // The text goes first: if the stamp went first and the second call failed, no later pruning
    // would find the text.
    ApagaConfig(kAplicacaoRespostas, kSecao, e.chave);
    ApagaConfig(kAplicacaoRespostas, kSecaoIdade, e.chave);
  }
}

}  // namespace

std::string ChaveCache(std::string_view url) { return CalculaMD5(Minusculas(url)); }

std::string LeRespostaCache(std::string_view url, const Relogio& relogio) {
  std::string chave = ChaveCache(url);
  Idade idade;
  if (!LeIdade(LeConfig(kAplicacaoRespostas, kSecaoIdade, chave), idade)) return {};
  int64_t decorrido = SegundosDesdeEpoca(relogio.Agora()) - idade.segundos;
  // A stamp ahead of the clock, as after the clock is set back, is a miss beyond the same 600 s.
  if (decorrido > kIdadeMaximaCacheSeg || decorrido < -kIdadeMaximaCacheSeg) return {};
  return LeConfig(kAplicacaoRespostas, kSecao, chave);
}

bool GravaRespostaCache(std::string_view url, std::string_view resposta, const Relogio& relogio) {
  if (resposta.empty() || static_cast<int64_t>(resposta.size()) > kBytesMaximosResposta) return false;
  std::string chave = ChaveCache(url);
  int64_t agora = SegundosDesdeEpoca(relogio.Agora());
  // The stamp goes first: a reader between the two writes sees the old
  // reply as new for a moment, never a reply without a stamp.
  std::string idade = std::to_string(agora) + " " + std::to_string(resposta.size());
  if (!GravaConfig(kAplicacaoRespostas, kSecaoIdade, chave, idade)) return false;
  if (!GravaConfig(kAplicacaoRespostas, kSecao, chave, resposta)) {
    // Otherwise an earlier text under this key would pass for new with the fresh stamp.
    ApagaConfig(kAplicacaoRespostas, kSecaoIdade, chave);
    return false;
  }
  PodaCache(agora);
  return true;
}

}  // namespace qv
