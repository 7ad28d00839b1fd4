/*
 * Carries a strategy record to and from the key/value items of a layout, driven by one table that
 * pairs a key with a member of the record. Writing formats a field as text and puts it into the
 * item list; reading finds the text, converts it by the field's type and stores it. Both
 * directions walk Chaves() and reach the field through Campo, so an entry added to the table is
 * written and read without further code. Keys that need other treatment are singled out by name
 * inside the two directions.
 */
#include "layout/chaves_estrategia.h"

#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>
#include <string>
#include <variant>
#include <vector>

namespace qv {

namespace {

// One key and the record's field it carries: a field of the strategy, one
// of its day and time filters, or one of the robot's order settings.
struct Chave {
  using D = DefinicaoEstrategia;
  using F = FiltrosEstrategia;
  using R = ValoresRobo;
  const char* nome;
  // An alternative fixes both the owning struct and the value type. A double in the filters or the
  // robot settings has no alternative here and would need one, as well as a value type the
  // visitors handle.
  std::variant<double D::*, int D::*, bool D::*, std::string D::*, int F::*, bool F::*, std::string F::*, int R::*,
               bool R::*, std::string R::*>
      campo;
  // At 0 or above this index decides the field, and campo is only a null placeholder.
  int indice = -1;  // an element of MComp / MVend
};

// An element of MComp / MVend of a record, const or not.
template <class Def>
auto& Elemento(Def& d, int i) {
  // Indices 0 to 3 are MComp and 4 to 7 are MVend, so 5 gives MVend[1].
  return i < 4 ? d.MComp[static_cast<size_t>(i)] : d.MVend[static_cast<size_t>(i - 4)];
}

// Left undefined on purpose: only the member-pointer specialisation below has a body, so any other
// type fails to compile.
template <class M>
struct ClasseDoMembro;
template <class T, class C>
struct ClasseDoMembro<T C::*> {
  using tipo = C;
};

// Hands f the field a key carries, for reading and writing alike.
template <class Def, class F>
void Campo(const Chave& c, Def& d, F&& f) {
  // Must come before the visit: the indexed entries hold a null member pointer, and applying it to
  // the record would be undefined behaviour.
  if (c.indice >= 0) {
    f(Elemento(d, c.indice));
    return;
  }
  std::visit(
      [&](auto membro) {
        using Classe = typename ClasseDoMembro<decltype(membro)>::tipo;
        // The choice is made at compile time because a member pointer only applies to its own
        // struct. f is instantiated for every value type in the variant, so it has to accept all
        // of them.
        if constexpr (std::is_same_v<Classe, ValoresRobo>)
          f(d.robo.*membro);
        else if constexpr (std::is_same_v<Classe, FiltrosEstrategia>)
          f(d.filtros.*membro);
        else
          f(d.*membro);
      },
      c.campo);
}

const std::vector<Chave>& Chaves() {
  using D = DefinicaoEstrategia;
  using F = FiltrosEstrategia;
  using R = ValoresRobo;
  // Built once, on the first call. The order matters to the writer, which appends missing keys in
  // this sequence, and the "=" is part of each name because keys are compared whole.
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
      {"OperDia=", &F::OperDia},
      {"OperDiaN=", &F::OperDiaN},
      {"CV=", &D::CV},
      {"booData=", &D::booData},
      {"opStop=", &D::opStop},
      {"Strat=", &D::Strat},
      {"Atenue=", &D::Atenue},
      {"Unico=", &D::Unico},
      {"DiasFiltradas=", &F::DiasFiltradas},
      {"SemanasFiltradas=", &F::SemanasFiltradas},
      {"HorasFiltradas=", &F::HorasFiltradas},
      {"HoraMinsFiltradas=", &F::HoraMinsFiltradas},
      {"MinutosFiltradas=", &F::MinutosFiltradas},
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
      {"booDayTrade=", &F::booDayTrade},
      {"hDayTrade=", &F::hDayTrade},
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
      {"RbtVIRA=", &R::RbtVIRA},
      {"RbtAuto=", &R::RbtAuto},
      {"RbtNome=", &D::RbtNome},
      {"UsarFlecha=", &R::UsarFlecha},
      {"RbtDesativa=", &R::RbtDesativa},
      {"RbtPapel=", &R::RbtPapel},
      {"RbtHoraFim=", &R::RbtHoraFim},
      {"RbtQtde=", &R::RbtQtde},
      {"RbtPreco=", &R::RbtPreco},
      {"RbtAjusteSaida=", &R::RbtAjusteSaida},
      {"RbtPontosSaida=", &R::RbtPontosSaida},
      {"RbtTimerE=", &R::RbtTimerE},
      {"RbtTimerAjusteE=", &R::RbtTimerAjusteE},
      {"RbtTimerLimiteE=", &R::RbtTimerLimiteE},
      {"RbtTimer=", &R::RbtTimer},
      {"RbtTimerAjuste=", &R::RbtTimerAjuste},
      {"RbtTimerLimite=", &R::RbtTimerLimite},
  };
  return chaves;
}

std::string Escrito(const Chave& c, const DefinicaoEstrategia& d) {
  // A throwaway writer, used so that one field gets the writer's own text format; only the value
  // of its first item is kept.
  EscritorLayout e;
  const std::string_view nome = c.nome;
  Campo(c, d, [&](const auto& v) {
    using T = std::decay_t<decltype(v)>;
    if constexpr (std::is_same_v<T, double>) {
      e.Numero(nome, v);
    } else if constexpr (std::is_same_v<T, int>) {
      e.Inteiro(nome, v);
    } else if constexpr (std::is_same_v<T, bool>) {
      // The robot is never written on; the arrow switch is the group's one
      // flag written as a digit.
      if (nome == "UsarFlecha=")
        e.Texto(nome, v ? "1" : "0");
      else
        e.Flag(nome, nome == "RbtOK=" || nome == "RbtZQOP=" ? false : v);
    } else {
      e.Texto(nome, v);
    }
  });
  return e.Itens().front().second;
}

// Returns the first match, or null when the key is absent. The pointer refers into the list, so it
// holds only while the list is unchanged.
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
        // The search goes on after a match, so repeated keys all get the new value and a later
        // read, which takes the first, agrees with them.
        valor = v;
        achou = true;
      }
    if (!achou) itens.emplace_back(c.nome, v);
  }
  // The rental authorisation code stays in memory: a layout never carries
  // it, whatever the last opening read.
  bool codigo = false;
  // This key is not in the table, so the loop above leaves it untouched and LeEstrategia does not
  // read it.
  for (auto& [k, valor] : itens)
    if (k == "AlugaCod=") {
      valor.clear();
      codigo = true;
    }
  if (!codigo) itens.emplace_back("AlugaCod=", "");
}

void LeEstrategia(const ItensLayout& itens, DefinicaoEstrategia& d) {
  for (const Chave& c : Chaves()) {
    const std::string* v = Valor(itens, c.nome);
    // Absent and empty become the same here, so a missing key resets its field instead of keeping
    // what the record held.
    const std::string texto = v ? *v : std::string();
    const std::string_view nome = c.nome;
    Campo(c, d, [&](auto& campo) {
      using T = std::decay_t<decltype(campo)>;
      if constexpr (std::is_same_v<T, int>) {
        // An empty or absent "RbtDesativa=" switches the robot off on a
        // failed order: the safe side.
        const double vazio = nome == "RbtDesativa=" ? 1 : 0;
        const std::optional<double> x = texto.empty() ? std::optional<double>(vazio) : NumeroDoLayout(texto);
        // The empty optional is tested first, since the other tests dereference it. 12.5 fails
        // because its floor is 12, and NaN fails because it differs from itself. The usual range
        // is -32768 to 32767; "LoteMeu=" goes up to 2000032767, which still fits a 32-bit int, so
        // the cast below is well defined.
        if (!x || *x != std::floor(*x) || *x < std::numeric_limits<int16_t>::min() ||
            *x > std::numeric_limits<int16_t>::max() + (nome == "LoteMeu=" ? 2e9 : 0))
          throw ValorLayoutInvalido(std::string(nome));
        campo = static_cast<int>(*x);
      } else if constexpr (std::is_same_v<T, double>) {
        const std::optional<double> x = texto.empty() ? std::optional<double>(0) : NumeroDoLayout(texto);
        if (!x) throw ValorLayoutInvalido(std::string(nome));
        campo = *x;
      } else if constexpr (std::is_same_v<T, bool>) {
        // Compared as plain text, so "True" reads as off and no value of this key throws. The
        // return leaves only the lambda; the loop goes on to the next key.
        if (nome == "UsarFlecha=") {
          campo = texto == "1";
          return;
        }
        const std::optional<bool> x = texto.empty() ? std::optional<bool>(false) : FlagDoLayout(texto);
        if (!x) throw ValorLayoutInvalido(std::string(nome));
        campo = *x;
      } else {
        campo = texto;
      }
    });
  }
  // Opening a layout never switches a robot on.
  d.RbtOK = false;
  // Cleared after the loop, which has just stored whatever the text said; done earlier, it would
  // be overwritten. The text of both keys is still converted, so an invalid one throws.
  d.RbtZQOP = false;
}

}  // namespace qv
