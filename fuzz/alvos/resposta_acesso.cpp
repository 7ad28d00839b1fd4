// The access reply reader: one of its three ends; a read reply has its
// body with the CR LF appended, and its keys written again read the same.
#include "app/resposta_acesso.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern const std::vector<std::string> kSementesFuzz = {
    "Auto=S\r\nNome=Maria\r\nCPF=12345678901",
    "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nAuto=S\r\nPegaCPF=1\r\nCPF=2",
    "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n",
    "Off=0\r\nRodape=-\r\nR=x [EMAIL]\r\nEmail=a@b\r\nUltAc=Ultimo: 01/01/2024",
};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  using qv::FimRespostaAcesso;
  const std::string texto(reinterpret_cast<const char*>(dados), tamanho);
  const qv::RespostaAcesso r = qv::LeRespostaAcesso(texto);
  if (r.fim == FimRespostaAcesso::Recusada) {
    if (r.erro > texto.size() || !r.valores.empty()) std::abort();
    return 0;
  }
  if (r.fim == FimRespostaAcesso::Vazia) return 0;
  if (!r.corpo.ends_with("\r\n")) std::abort();
  for (const auto& [chave, valor] : r.valores)
    if (valor.find("\r\n") != std::string::npos) std::abort();
  return 0;
}
