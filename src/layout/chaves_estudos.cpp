#include "layout/chaves_estudos.h"

#include "layout/osciladores_antigos.h"

#include <iterator>
#include <utility>
#include <variant>
#include <vector>

namespace qv {
namespace {

// Elements 2 to 4 of the average keys take a lower-case letter; 5 to 10
// their number; element 1 nothing.
std::string SufixoMedia(int i) {
  if (i == 1) return "";
  if (i <= 4) return std::string(1, static_cast<char>('a' + i - 1));
  return std::to_string(i);
}

std::string ChaveP2(int k) { return "Estudo-P2(" + std::to_string(k) + ")="; }

}  // namespace

std::string ChaveMMS(int i) { return "mnuMM" + SufixoMedia(i) + ".Checked="; }
std::string ChaveMME(int i) { return "mnuMME" + SufixoMedia(i) + ".Checked="; }

namespace {

// One field of the group: its key and where it lives. The list below is in
// the group's written order; the writer and the reader both walk it, so a
// key is named once.
struct CampoEstudos {
  std::string chave;
  std::variant<bool EstudosLayout::*, int EstudosLayout::*, double EstudosLayout::*, std::string EstudosLayout::*,
               std::pair<std::array<bool, 11> EstudosLayout::*, size_t>, std::pair<std::array<bool, 2> EstudosLayout::*, size_t>>
      campo;
};

std::vector<CampoEstudos> MontaCampos() {
  using G = EstudosLayout;
  std::vector<CampoEstudos> c = {{"mnuResumo.Checked=", &G::mnuResumo}, {"mnuBBand.Checked=", &G::mnuBBand}};
  for (size_t i = 1; i <= 10; ++i) c.push_back({ChaveMMS(static_cast<int>(i)), std::pair{&G::mnuMA, i}});
  for (size_t i = 1; i <= 10; ++i) c.push_back({ChaveMME(static_cast<int>(i)), std::pair{&G::mnuME, i}});
  const CampoEstudos resto[] = {
      {"mnuEnvMM(0).Checked=", std::pair{&G::mnuEnvMM, size_t{0}}},
      {"mnuEnvMM(1).Checked=", std::pair{&G::mnuEnvMM, size_t{1}}},
      {"mnuCanal.Checked=", &G::mnuCanal},
      {"mnuPivot.Checked=", &G::mnuPivot},
      {"mnuCandle.Checked=", &G::mnuCandle},
      {"mnuGAP.Checked=", &G::mnuGAP},
      {"mnuAuto.Checked=", &G::mnuAuto},
      {"AAnal=", &G::AAnal},
      {"Facil=", &G::Facil},
      {"ConfigAnal=", &G::ConfigAnal},
      {"TopFund=", &G::TopFund},
      {"mnuTopoFundo.Checked=", &G::mnuTopoFundo},
      {"mnuLiTend.Checked=", &G::mnuLiTend},
      {"LTend1=", &G::LTend1},
      {"LTend2=", &G::LTend2},
      {"LTend3=", &G::LTend3},
      {"mnuParabolico.Checked=", &G::mnuParabolico},
      {"AFs=", &G::AFs},
      {"AFm=", &G::AFm},
      {"SarSuave=", &G::SarSuave},
      {"mnuHiLo.Checked=", &G::mnuHiLo},
      {"HiLo=", &G::HiLo},
      {"HiLoRomp=", &G::HiLoRomp},
      {"mnuDidi(0).Checked=", std::pair{&G::mnuDidi, size_t{0}}},
      {"mnuDidi(1).Checked=", std::pair{&G::mnuDidi, size_t{1}}},
      {"mnuMMVol.Checked=", &G::mnuMMVol},
      {"mnuMMVol.Tag=", &G::TagMMVol},
  };
  c.insert(c.end(), std::begin(resto), std::end(resto));
  return c;
}

const std::vector<CampoEstudos>& Campos() {
  static const std::vector<CampoEstudos> campos = MontaCampos();
  return campos;
}

template <class... F>
struct Visitas : F... {
  using F::operator()...;
};
// Written out: clang before 17 deduces no aggregate's arguments by itself.
template <class... F>
Visitas(F...) -> Visitas<F...>;

}  // namespace

void EscreveEstudos(EscritorLayout& e, const EstudosLayout& g) {
  for (const CampoEstudos& c : Campos())
    std::visit(Visitas{[&](bool EstudosLayout::*m) { e.Flag(c.chave, g.*m); },
                       [&](int EstudosLayout::*m) { e.Inteiro(c.chave, g.*m); },
                       [&](double EstudosLayout::*m) { e.Numero(c.chave, g.*m); },
                       [&](std::string EstudosLayout::*m) { e.Texto(c.chave, g.*m); },
                       [&](const auto& elemento) { e.Flag(c.chave, (g.*elemento.first)[elemento.second]); }},
               c.campo);
  for (int k = 0; k < 4; ++k) e.Texto(ChaveP2(k), g.estudoP2[static_cast<size_t>(k)]);
}

EstudosLayout LeEstudos(const LeitorLayout& l) {
  EstudosLayout g;
  for (const CampoEstudos& c : Campos())
    std::visit(Visitas{[&](bool EstudosLayout::*m) { g.*m = l.Flag(c.chave); },
                       [&](int EstudosLayout::*m) { g.*m = l.Inteiro16(c.chave); },
                       [&](double EstudosLayout::*m) { g.*m = l.Numero(c.chave); },
                       [&](std::string EstudosLayout::*m) { g.*m = l.Texto(c.chave); },
                       [&](const auto& elemento) { (g.*elemento.first)[elemento.second] = l.Flag(c.chave); }},
               c.campo);
  // Only 1 (smoothed) and 2 (not) are kept: any other value reads as 2.
  if (g.SarSuave != 1) g.SarSuave = 2;
  // Earlier keyed layouts carry their oscillators in older keys; a pane key
  // that is present replaces what they give, an absent one keeps it (and
  // empties the slot where they give nothing).
  std::array<std::optional<std::string>, 4> convertidos;
  if (l.Layout().classe != ClasseVersaoLayout::ChavesEstudos) convertidos = ConverteOsciladoresAntigos(l);
  for (int k = 0; k < 4; ++k) {
    const auto i = static_cast<size_t>(k);
    g.estudoP2[i] = l.Tem(ChaveP2(k)) ? l.Texto(ChaveP2(k)) : convertidos[i].value_or("");
  }
  return g;
}

}  // namespace qv
