#include "common/entrega_sessao.h"

#include "common/chaves_config.h"
#include "common/sessao.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"

#include <array>
#include <cerrno>
#include <sys/random.h>

namespace qv {
namespace {

constexpr size_t kBytesChave = 16;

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
  if (!GravaConfig(kAplicacao, kSecaoEntrega, chave, texto)) return {};
  return chave;
}

std::string TomaEntrega(std::string_view chave) {
  // Anything else could name no entry, or (empty) the whole section.
  if (!ChaveValida(chave)) return {};
  std::string texto = LeConfig(kAplicacao, kSecaoEntrega, chave);
  ApagaConfig(kAplicacao, kSecaoEntrega, chave);
  return texto;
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
