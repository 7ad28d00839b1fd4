// Arbitrary texts as the simulator's state and window when its package
// button writes: a package is written or refused, never half; what is
// written, taken to the file's code page and back, reads back as the same
// package.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/codec_ansi.h"
#include "simulator/nucleo/pacote_escrito_mlp.h"

namespace {

void Confere(bool condicao) {
  if (!condicao) std::abort();
}

std::vector<std::string> Pedacos(const std::string& t) {
  std::vector<std::string> v;
  size_t ini = 0;
  for (size_t p = t.find('\n'); p != std::string::npos; p = t.find('\n', ini)) {
    v.push_back(t.substr(ini, p - ini));
    ini = p + 1;
  }
  v.push_back(t.substr(ini));
  return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  const std::string entrada(reinterpret_cast<const char*>(dados), tamanho);
  const std::vector<std::string> p = Pedacos(entrada);
  size_t k = 0;
  auto proximo = [&]() -> std::string { return k < p.size() ? p[k++] : std::string(); };
  qv::EstadoMLP e;
  const size_t n = entrada.empty() ? 0 : static_cast<unsigned char>(entrada[0]) % 6;
  e.TabOperMLP.resize(n);
  for (qv::LinhaTabOperMLP& l : e.TabOperMLP)
    for (std::string& c : l) c = proximo();
  e.TextoMLP = proximo();
  e.LogOperacoes = proximo();
  e.DecimaisAtivo = static_cast<int>(proximo().size());
  e.BaseQtd[100] = static_cast<double>(proximo().size()) / 3;
  qv::JanelaPacoteMLP j;
  j.layout = proximo();
  if (n % 2 == 0) j.primeiraSerie = proximo();
  j.chkContra = n % 3 == 0;
  for (std::string& c : j.caixas) c = proximo();
  for (std::string& t : j.tags) t = proximo();
  // Mostly years the baseline holds, now and then one outside it or a
  // text that reads as no year.
  for (int a = 0; a < 3; ++a) {
    const std::string t = proximo();
    j.anosQualidade.push_back(t.size() % 7 == 1 ? t : std::to_string(1890 + t.size() % 240));
  }

  const qv::PacoteEscritoMLP r = qv::MontaPacoteMLP(e, j);
  Confere(r.pacote.has_value() == r.falha.empty());
  if (r.pacote) {
    const std::string arquivo = qv::TextoParaAnsi(qv::EscrevePacoteMLP(*r.pacote));
    const qv::LeituraPacoteMLP l = qv::LePacoteMLP(qv::AnsiParaTexto(arquivo));
    Confere(l.pacote.has_value());
    Confere(*l.pacote == *r.pacote);
  }
  const std::optional<std::string> nome = qv::NomePropostoPacoteMLP(entrada);
  if (nome) {
    Confere(nome->find('/') == std::string::npos && nome->find('\\') == std::string::npos);
    Confere(nome->find("..") == std::string::npos);
    for (char c : *nome) Confere(static_cast<unsigned char>(c) >= 32 && c != 127);
  }
  return 0;
}
