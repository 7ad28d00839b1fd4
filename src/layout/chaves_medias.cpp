#include "layout/chaves_medias.h"

#include <string>

namespace qv {
namespace {

// Element 1 of the period keys has no suffix and elements 2 to 4 a
// lower-case letter; the delay and last-value keys use "A" for 1 and
// upper-case letters for 2 to 4. Elements 5 to 10 take their number.
std::string Sufixo(int i, bool maiusculas, bool primeiraComLetra) {
  if (i == 1) return primeiraComLetra ? "A" : "";
  if (i <= 4) return std::string(1, static_cast<char>((maiusculas ? 'A' : 'a') + i - 1));
  return std::to_string(i);
}

struct Arranjo {
  const char* tronco;
  bool maiusculas, primeiraComLetra;
  const char* troncoNumerado;  // the stem of elements 5 to 10 when it differs
};

// "MSA5=" and "MEA5=" keep the "A" before the number.
constexpr Arranjo kCicloMM{"CicloMM", true, true, "CicloMM"};
constexpr Arranjo kCicloMMe{"CicloMMe", true, true, "CicloMMe"};
constexpr Arranjo kMS{"MS", true, true, "MSA"};
constexpr Arranjo kME{"ME", true, true, "MEA"};
constexpr Arranjo kPMM{"PMM", false, false, "PMM"};
constexpr Arranjo kPMME{"PMME", false, false, "PMME"};

std::string Chave(const Arranjo& a, int i) {
  return std::string(i >= 5 ? a.troncoNumerado : a.tronco) + Sufixo(i, a.maiusculas, a.primeiraComLetra) + "=";
}

template <typename T, typename F>
void Escreve(const Arranjo& a, const std::array<T, 11>& v, F escreve) {
  for (int i = 1; i <= 10; ++i) escreve(Chave(a, i), v[static_cast<size_t>(i)]);
}

}  // namespace

void EscreveMedias(EscritorLayout& e, const MediasLayout& g) {
  const auto inteiro = [&e](const std::string& k, int v) { e.Inteiro(k, v); };
  const auto numero = [&e](const std::string& k, double v) { e.Numero(k, v); };
  // A background never chosen is written as the white one.
  e.Flag("mnuFundoPreto.Checked=", g.mnuFundoPreto.value_or(false));
  e.Inteiro("CimaBaixo=", g.CimaBaixo);
  e.Flag("bWord=", g.bWord);
  e.Inteiro("BB=", g.BB);
  e.Flag("mnuCiclo.Checked=", g.mnuCiclo);
  Escreve(kCicloMM, g.CicloMM, inteiro);
  Escreve(kCicloMMe, g.CicloMMe, inteiro);
  Escreve(kMS, g.UltMMS, numero);
  Escreve(kME, g.UltMME, numero);
  Escreve(kPMM, g.PMM, inteiro);
  Escreve(kPMME, g.PMME, inteiro);
  e.Inteiro("Envelopes=", g.Envelopes);
  e.Numero("Maximo=", g.Maximo);
  e.Numero("Minimo=", g.Minimo);
  e.Numero("MaxVol=", g.MaxVol);
  e.Numero("Fator=", g.Fator);
  e.Flag("Load=", g.Load);
  e.Inteiro("Cursor=", g.Cursor);
  e.Flag("Resize=", g.Resize);
  e.Inteiro("Per=", g.Per);
}

MediasLayout LeMedias(const LeitorLayout& l) {
  MediasLayout g;
  if (const std::string fundo = l.Texto("mnuFundoPreto.Checked="); !fundo.empty())
    g.mnuFundoPreto = l.Flag("mnuFundoPreto.Checked=");
  g.CimaBaixo = l.Inteiro16("CimaBaixo=");
  g.bWord = l.Flag("bWord=");
  g.BB = l.Inteiro16("BB=");
  g.mnuCiclo = l.Flag("mnuCiclo.Checked=");
  for (int i = 1; i <= 10; ++i) {
    const auto k = static_cast<size_t>(i);
    g.CicloMM[k] = l.Inteiro16(Chave(kCicloMM, i));
    g.CicloMMe[k] = l.Inteiro16(Chave(kCicloMMe, i));
    g.UltMMS[k] = l.Numero(Chave(kMS, i));
    g.UltMME[k] = l.Numero(Chave(kME, i));
    g.PMM[k] = l.Inteiro16(Chave(kPMM, i));
    g.PMME[k] = l.Inteiro16(Chave(kPMME, i));
  }
  g.Envelopes = l.Inteiro16("Envelopes=");
  g.Maximo = l.Numero("Maximo=");
  g.Minimo = l.Numero("Minimo=");
  g.MaxVol = l.Numero("MaxVol=");
  g.Fator = l.Numero("Fator=");
  g.Load = l.Flag("Load=");
  g.Cursor = l.Inteiro16("Cursor=");
  g.Resize = l.Flag("Resize=");
  g.Per = l.Inteiro16("Per=");
  return g;
}

}  // namespace qv
