#include "layout/chaves_estrategia.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace qv {

namespace {

// One key and the record's field it carries.
struct Chave {
  const char* nome;
  std::variant<double DefinicaoEstrategia::*, int DefinicaoEstrategia::*, bool DefinicaoEstrategia::*,
               std::string DefinicaoEstrategia::*>
      campo;
  int indice = -1;  // an element of MComp / MVend
};

const std::vector<Chave>& Chaves() {
  using D = DefinicaoEstrategia;
  static const std::vector<Chave> chaves = {
      {"CorretF=", &D::CorretF},
      {"CorretP=", &D::CorretP},
      {"StopDiario0=", &D::StopDiario0},
      {"StopDiario1=", &D::StopDiario1},
      {"Stop0=", &D::Stop0},
      {"Stop1=", &D::Stop1},
      {"Stop2=", &D::Stop2},
      {"DataEst=", &D::DataEst},
      {"DataEstF=", &D::DataEstF},
      {"booCorret=", &D::booCorret},
      {"booStop=", &D::booStop},
      {"booStopPR=", &D::booStopPR},
      {"booStopL=", &D::booStopL},
      {"booStopG=", &D::booStopG},
      {"booStopDiarioL=", &D::booStopDiarioL},
      {"booStopDiarioG=", &D::booStopDiarioG},
      {"StopBarras=", &D::StopBarras},
      {"StopBarrasN=", &D::StopBarrasN},
      {"OperDia=", &D::OperDia},
      {"OperDiaN=", &D::OperDiaN},
      {"CV=", &D::CV},
      {"booData=", &D::booData},
      {"opStop=", &D::opStop},
      {"Strat=", &D::Strat},
      {"Atenue=", &D::Atenue},
      {"Unico=", &D::Unico},
      {"DiasFiltradas=", &D::DiasFiltradas},
      {"SemanasFiltradas=", &D::SemanasFiltradas},
      {"HorasFiltradas=", &D::HorasFiltradas},
      {"HoraMinsFiltradas=", &D::HoraMinsFiltradas},
      {"MinutosFiltradas=", &D::MinutosFiltradas},
      {"LoteMeu=", &D::LoteMeu},
      {"chkCEmail=", &D::chkCEmail},
      {"CEmail=", &D::CEmail},
      {"CEmailTxt=", &D::CEmailTxt},
      {"chkVEmail=", &D::chkVEmail},
      {"VEmail=", &D::VEmail},
      {"VEmailTxt=", &D::VEmailTxt},
      {"AlarmeNewBar=", &D::AlarmeNewBar},
      {"AlarmeNewBarEntr=", &D::AlarmeNewBarEntr},
      {"Alarme=", &D::Alarme},
      {"AlarmeC=", &D::AlarmeC},
      {"AlarmeV=", &D::AlarmeV},
      {"SaiCV=", &D::SaiCV},
      {"booDayTrade=", &D::booDayTrade},
      {"hDayTrade=", &D::hDayTrade},
      {"MCompX=", &D::MCompX},
      {"MVendX=", &D::MVendX},
      {"MComp(0)=", static_cast<int D::*>(nullptr), 0},
      {"MComp(1)=", static_cast<int D::*>(nullptr), 1},
      {"MComp(2)=", static_cast<int D::*>(nullptr), 2},
      {"MComp(3)=", static_cast<int D::*>(nullptr), 3},
      {"MVend(0)=", static_cast<int D::*>(nullptr), 4},
      {"MVend(1)=", static_cast<int D::*>(nullptr), 5},
      {"MVend(2)=", static_cast<int D::*>(nullptr), 6},
      {"MVend(3)=", static_cast<int D::*>(nullptr), 7},
      {"MCompVendDidi=", &D::MCompVendDidi},
      {"MCompVendLT=", &D::MCompVendLT},
      {"MCompVendTRI=", &D::MCompVendTRI},
      {"MCompVendTopFund=", &D::MCompVendTopFund},
      {"MCompVendParab=", &D::MCompVendParab},
      {"MCompVendHiLo=", &D::MCompVendHiLo},
      {"RbtOK=", &D::RbtOK},
      {"RbtZQOP=", &D::RbtZQOP},
  };
  return chaves;
}

int& Elemento(DefinicaoEstrategia& d, int i) {
  return i < 4 ? d.MComp[static_cast<size_t>(i)] : d.MVend[static_cast<size_t>(i - 4)];
}

std::string Escrito(const Chave& c, const DefinicaoEstrategia& d) {
  EscritorLayout e;
  const std::string_view nome = c.nome;
  if (c.indice >= 0) {
    e.Inteiro(nome, Elemento(const_cast<DefinicaoEstrategia&>(d), c.indice));
  } else if (auto* n = std::get_if<double DefinicaoEstrategia::*>(&c.campo)) {
    e.Numero(nome, d.**n);
  } else if (auto* i = std::get_if<int DefinicaoEstrategia::*>(&c.campo)) {
    e.Inteiro(nome, d.**i);
  } else if (auto* b = std::get_if<bool DefinicaoEstrategia::*>(&c.campo)) {
    // The robot is never written on.
    const bool robo = nome == "RbtOK=" || nome == "RbtZQOP=";
    e.Flag(nome, robo ? false : d.**b);
  } else {
    e.Texto(nome, d.*std::get<std::string DefinicaoEstrategia::*>(c.campo));
  }
  return e.Itens().front().second;
}

const std::string* Valor(const ItensLayout& itens, std::string_view chave) {
  for (const auto& [k, v] : itens)
    if (k == chave) return &v;
  return nullptr;
}

}  // namespace

void EscreveEstrategia(ItensLayout& itens, const DefinicaoEstrategia& d) {
  for (const Chave& c : Chaves()) {
    const std::string v = Escrito(c, d);
    bool achou = false;
    for (auto& [k, valor] : itens)
      if (k == c.nome) {
        valor = v;
        achou = true;
      }
    if (!achou) itens.emplace_back(c.nome, v);
  }
}

void LeEstrategia(const ItensLayout& itens, DefinicaoEstrategia& d) {
  for (const Chave& c : Chaves()) {
    const std::string* v = Valor(itens, c.nome);
    const std::string texto = v ? *v : std::string();
    const std::string_view nome = c.nome;
    if (c.indice >= 0 || std::holds_alternative<int DefinicaoEstrategia::*>(c.campo)) {
      const std::optional<double> x = texto.empty() ? std::optional<double>(0) : NumeroDoLayout(texto);
      if (!x || *x != std::floor(*x) || *x < std::numeric_limits<int16_t>::min() ||
          *x > std::numeric_limits<int16_t>::max() + (nome == "LoteMeu=" ? 2e9 : 0))
        throw ValorLayoutInvalido(std::string(nome));
      (c.indice >= 0 ? Elemento(d, c.indice) : d.*std::get<int DefinicaoEstrategia::*>(c.campo)) =
          static_cast<int>(*x);
    } else if (auto* n = std::get_if<double DefinicaoEstrategia::*>(&c.campo)) {
      const std::optional<double> x = texto.empty() ? std::optional<double>(0) : NumeroDoLayout(texto);
      if (!x) throw ValorLayoutInvalido(std::string(nome));
      d.**n = *x;
    } else if (auto* b = std::get_if<bool DefinicaoEstrategia::*>(&c.campo)) {
      const std::optional<bool> x = texto.empty() ? std::optional<bool>(false) : FlagDoLayout(texto);
      if (!x) throw ValorLayoutInvalido(std::string(nome));
      d.**b = *x;
    } else {
      d.*std::get<std::string DefinicaoEstrategia::*>(c.campo) = texto;
    }
  }
  // Opening a layout never switches a robot on.
  d.RbtOK = false;
  d.RbtZQOP = false;
}

}  // namespace qv
