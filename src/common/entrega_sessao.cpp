#include "common/entrega_sessao.h"

#include "common/chaves_config.h"
#include "common/sessao.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/numeros.h"

#include <array>
#include <cerrno>
#include <ctime>
#include <map>
#include <set>
#include <sys/random.h>
#include <vector>

namespace qv {
namespace {

constexpr size_t kBytesChave = 16;
// Beside each hand-over, under its key and this suffix, the second it was
// written, so that one no program took does not outlive its need.
constexpr std::string_view kSufixoHora = ".hora";

int64_t AgoraSegundos() { return static_cast<int64_t>(::time(nullptr)); }

bool SorteiaBytes(unsigned char* destino, size_t tamanho) {
  size_t lidos = 0;
  while (lidos < tamanho) {
    ssize_t n = ::getrandom(destino + lidos, tamanho - lidos, 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    lidos += static_cast<size_t>(n);
  }
  return true;
}

bool ChaveValida(std::string_view chave) {
  if (chave.size() != 2 * kBytesChave) return false;
  for (char c : chave)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

}  // namespace

std::string GravaEntrega(std::string_view texto) {
  std::array<unsigned char, kBytesChave> bytes{};
  if (!SorteiaBytes(bytes.data(), bytes.size())) return {};
  static constexpr char kHex[] = "0123456789abcdef";
  std::string chave;
  chave.reserve(2 * kBytesChave);
  for (unsigned char b : bytes) {
    chave.push_back(kHex[b >> 4]);
    chave.push_back(kHex[b & 0x0F]);
  }
  const int64_t agora = AgoraSegundos();
  DescartaEntregasVencidas(agora);
  const std::string secao(kSecaoEntrega);
  if (!GravaConfigLote(kAplicacao, {{secao, chave, std::string(texto)},
                                    {secao, chave + std::string(kSufixoHora), std::to_string(agora)}}))
    return {};
  return chave;
}

std::string TomaEntrega(std::string_view chave) {
  // Anything else could name no entry, or (empty) the whole section.
  if (!ChaveValida(chave)) return {};
  std::string texto = LeConfig(kAplicacao, kSecaoEntrega, chave);
  const std::string aplicacao(kAplicacao), secao(kSecaoEntrega);
  ApagaConfigLote({{aplicacao, secao, std::string(chave)}, {aplicacao, secao, std::string(chave) + std::string(kSufixoHora)}});
  DescartaEntregasVencidas(AgoraSegundos());
  return texto;
}

void DescartaEntregasVencidas(int64_t agora) {
  const auto pares = ListaConfig(kAplicacao, kSecaoEntrega);
  std::map<std::string, int64_t> horas;
  std::set<std::string> chaves;
  for (const auto& [chave, valor] : pares) {
    std::string_view c(chave);
    if (c.ends_with(kSufixoHora)) {
      c.remove_suffix(kSufixoHora.size());
      if (const auto t = LeInteiro(valor)) horas[std::string(c)] = *t;
    } else {
      chaves.insert(chave);
    }
  }
  const std::string aplicacao(kAplicacao), secao(kSecaoEntrega);
  std::vector<NomeConfig> vencidas;
  for (const auto& [chave, valor] : pares) {
    std::string_view c(chave);
    const bool hora = c.ends_with(kSufixoHora);
    if (hora) c.remove_suffix(kSufixoHora.size());
    // Only names of the one-time form: anything else in the section is no
    // hand-over of ours.
    if (!ChaveValida(c)) continue;
    const auto t = horas.find(std::string(c));
    // A hand-over without its second, or one from a clock far off, counts
    // as old; a second whose hand-over was taken goes with it.
    const bool velha = t == horas.end() || agora - t->second > kSegundosEntrega || t->second - agora > kSegundosEntrega;
    if (velha || (hora && !chaves.contains(std::string(c)))) vencidas.push_back({aplicacao, secao, chave});
  }
  if (!vencidas.empty()) ApagaConfigLote(vencidas);
}

std::string LinhaComandoRoteador(std::string_view simbolo) {
  const Sessao& s = SessaoAtual();
  std::string linha;
  for (std::string_view campo :
       {std::string_view(s.Log_CPF), std::string_view(s.TokenSessao), std::string_view(s.HashLogin),
        std::string_view(s.HostServidor), std::string_view(s.PortaServidor),
        std::string_view(s.RotaServidor), std::string_view(s.ExtraServidor), simbolo,
        std::string_view(s.SiteQM2)}) {
    linha += campo;
    linha += ',';
  }
  linha += "BOLETA";
  return GravaEntrega(linha);
}

}  // namespace qv
