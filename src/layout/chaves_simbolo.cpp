#include "layout/chaves_simbolo.h"

#include "common/conversoes.h"
#include "drawing/registro_objeto.h"

#include <algorithm>

namespace qv {
namespace {

// More items in one list than a chart can hold makes the layout suspect.
constexpr int kMaxObjetosAntigos = 1000;

struct ListaChave {
  const char* tronco;
  std::vector<std::string> ObjetosLayout::*lista;
};
constexpr ListaChave kListas[] = {{"Txto", &ObjetosLayout::txto},
                                  {"Ult", &ObjetosLayout::ult},
                                  {"DLin", &ObjetosLayout::dlin},
                                  {"DFibo", &ObjetosLayout::dfibo}};

std::string ChaveItem(const char* tronco, size_t i) { return std::string(tronco) + "(" + std::to_string(i) + ")="; }

int LimiteSuperior(const std::vector<std::string>& v) { return v.empty() ? 0 : static_cast<int>(v.size()) - 1; }

int InteiroEntre(const LeitorLayout& l, std::string_view chave, int minimo, int maximo) {
  const int v = l.Inteiro16(chave);
  if (v < minimo || v > maximo) throw ValorLayoutInvalido(std::string(chave));
  return v;
}

// The "V3.3.00" form: each list sized by its key, empty items dropped and
// the later ones moved up.
void LeObjetosAtuais(const LeitorLayout& l, ObjetosLayout& o, const std::array<int, 4>& tamanhos) {
  for (size_t k = 0; k < 4; ++k) {
    std::vector<std::string>& lista = o.*kListas[k].lista;
    lista.assign(static_cast<size_t>(tamanhos[k]) + 1, "");
    lista[0] = "_";
    size_t pos = 1;
    for (size_t i = 1; i <= static_cast<size_t>(tamanhos[k]); ++i) {
      std::string v = l.Texto(ChaveItem(kListas[k].tronco, i));
      if (!v.empty()) lista[pos++] = std::move(v);
    }
  }
}

// The older keyed form: R rounds over the four lists, then duplicates
// (older writers repeated objects) removed with their creation-order entries.
void LeObjetosAntigos(const LeitorLayout& l, ObjetosLayout& o, int rodadas) {
  std::array<std::vector<std::string>, 4> listas;
  for (int i = 1; i <= rodadas; ++i)
    for (size_t k = 0; k < 4; ++k) {
      std::string v = l.Texto(ChaveItem(kListas[k].tronco, static_cast<size_t>(i)));
      if (v.empty()) continue;
      if (listas[k].size() >= static_cast<size_t>(kMaxObjetosAntigos))
        throw ValorLayoutInvalido(ChaveItem(kListas[k].tronco, static_cast<size_t>(i)));
      listas[k].push_back(std::move(v));
    }
  auto [txto, ult, dlin, dfibo] = std::move(listas);
  // A lambda takes the creation-order list by a plain reference: capturing a
  // structured binding is not accepted by every compiler the code builds with.
  auto& ordem = ult;
  const auto tira = [&ordem](std::vector<std::string>& lista, std::string_view palavra) {
    for (size_t i = 0; i < lista.size(); ++i) {
      if (lista[i].empty()) continue;
      for (size_t j = i + 1; j < lista.size(); ++j) {
        if (lista[j] != lista[i]) continue;
        lista[j].clear();
        const std::string entrada = std::string(palavra) + ZerosEsquerda(static_cast<int>(j + 1));
        if (auto it = std::find(ordem.begin(), ordem.end(), entrada); it != ordem.end()) ordem.erase(it);
      }
    }
  };
  tira(txto, "Text");
  tira(dlin, "Linh");
  tira(dfibo, "Fibo");
  for (size_t i = 0; i < ult.size(); ++i)
    for (size_t j = ult.size(); j-- > i + 1;)
      if (!ult[i].empty() && ult[j] == ult[i]) ult.erase(ult.begin() + static_cast<std::ptrdiff_t>(j));
  const auto monta = [](std::vector<std::string> itens) {
    itens.insert(itens.begin(), "_");
    return itens;
  };
  o.txto = monta(std::move(txto));
  o.dlin = monta(std::move(dlin));
  o.dfibo = monta(std::move(dfibo));
  // The creation order ends with one free position, as older layouts had it.
  ult.emplace_back();
  o.ult = monta(std::move(ult));
}

// The colour of a text record: its third "|" field, read as the drawing
// tools read their records. A text without one cannot be shown.
bool CorDeTextoValida(std::string_view registro) {
  size_t inicio = 0;
  for (int campo = 0; campo < 2; ++campo) {
    const size_t barra = registro.find('|', inicio);
    if (barra == std::string_view::npos) return false;
    inicio = barra + 1;
  }
  const size_t fim = registro.find('|', inicio);
  if (fim == std::string_view::npos) return false;
  return LeNumeroRegistro(registro.substr(inicio, fim - inicio)).has_value();
}

// Records the drawing tools make always carry more than two characters; a
// bare "<x>P" item takes the log-scale state the layout gives as its mark.
void MarcaLogEmItensCurtos(std::vector<std::string>& lista, int chkLog) {
  for (size_t i = 1; i < lista.size(); ++i)
    if (lista[i].size() == 2 && lista[i][1] == 'P') lista[i][0] = static_cast<char>('0' + chkLog);
}

}  // namespace

std::string SimboloDoLayout(std::string_view texto) {
  std::string s;
  for (char c : texto)
    if (c != ' ') s += c;
  s = Maiusculas(s);
  if (s == "DJI") return ".DJI";
  if (s == "NASDAQ") return ".IXIC";
  if (s == "SP500") return ".INX";
  return s;
}

void EscreveSimbolo(EscritorLayout& e, const SimboloLayout& s) {
  e.Texto("txtTicker.Text=", s.ticker);
  e.Texto("txtTicker.Tag=", s.ticker);
  e.Texto("txtDias.Text=", s.dias);
  for (int i = 0; i < 3; ++i) e.Flag("optGraf(" + std::to_string(i) + ").value=", s.optGraf == i);
  e.Inteiro("cboAlta.ListIndex=", s.cboAlta);
  e.Inteiro("cboBaixa.ListIndex=", s.cboBaixa);
  e.Inteiro("chkCursor=", s.chkCursor);
  e.Inteiro("cboGraf2.ListIndex=", s.cboGraf2);
  e.Inteiro("cboPeriodo.ListIndex=", s.cboPeriodo);
  e.Texto("cboIntra=", s.cboIntra);
  e.Texto("Compara=", s.Compara);
  e.Flag("mnuCompara.Checked=", s.mnuCompara);
  e.Inteiro("chkLog=", s.chkLog);
  const ObjetosLayout& o = s.objetos;
  e.Inteiro("Txt=", LimiteSuperior(o.txto));
  e.Flag("Reta=", o.reta);
  e.Inteiro("Linha=", LimiteSuperior(o.dlin));
  e.Inteiro("Fibo=", LimiteSuperior(o.dfibo));
  e.Inteiro("UltN=", LimiteSuperior(o.ult));
  e.Flag("Estopa=", s.Estopa);
  e.Flag("MostraBook=", s.MostraBook);
  e.Flag("mnuIBOV=", s.mnuIBOV);
  e.Flag("mnuBolClick=", s.mnuBolClick);
  for (const ListaChave& k : kListas) {
    const std::vector<std::string>& lista = o.*k.lista;
    for (size_t i = 1; i < lista.size(); ++i) e.Texto(ChaveItem(k.tronco, i), lista[i]);
  }
  e.Inteiro("RetasI=", LimiteSuperior(o.ult));
  e.Inteiro("Co=", s.Co);
  e.Inteiro("Cf=", s.Cf);
  e.Inteiro("Dias=", s.Dias);
  e.Inteiro("MaxConta=", s.MaxConta);
  e.Inteiro("MinConta=", s.MinConta);
}

SimboloLayout LeSimbolo(const LeitorLayout& l) {
  SimboloLayout s;
  // The tag is the symbol shown; the text only mirrors it.
  s.ticker = SimboloDoLayout(l.Tem("txtTicker.Tag=") ? l.Texto("txtTicker.Tag=") : l.Texto("txtTicker.Text="));
  s.dias = l.Texto("txtDias.Text=");
  for (int i = 0; i < 3; ++i)
    if (l.Flag("optGraf(" + std::to_string(i) + ").value=")) s.optGraf = i;
  s.cboAlta = InteiroEntre(l, "cboAlta.ListIndex=", 1, 20);
  s.cboBaixa = InteiroEntre(l, "cboBaixa.ListIndex=", 1, 20);
  s.chkCursor = InteiroEntre(l, "chkCursor=", 0, 2);
  s.cboGraf2 = InteiroEntre(l, "cboGraf2.ListIndex=", -1, 8);
  s.cboPeriodo = InteiroEntre(l, "cboPeriodo.ListIndex=", -1, 3);
  s.cboIntra = l.Texto("cboIntra=");
  s.Compara = l.Texto("Compara=");
  s.mnuCompara = l.Flag("mnuCompara.Checked=");
  s.chkLog = InteiroEntre(l, "chkLog=", 0, 2);
  const std::array<int, 4> tamanhos = {InteiroEntre(l, "Txt=", 0, INT16_MAX), InteiroEntre(l, "UltN=", 0, INT16_MAX),
                                       InteiroEntre(l, "Linha=", 0, INT16_MAX),
                                       InteiroEntre(l, "Fibo=", 0, INT16_MAX)};
  s.objetos.reta = l.Flag("Reta=");
  s.Estopa = l.Flag("Estopa=");
  const int rodadas = InteiroEntre(l, "RetasI=", 0, INT16_MAX);
  if (l.Layout().classe == ClasseVersaoLayout::Atual)
    LeObjetosAtuais(l, s.objetos, tamanhos);
  else
    LeObjetosAntigos(l, s.objetos, rodadas);
  for (auto lista : {&ObjetosLayout::txto, &ObjetosLayout::dlin, &ObjetosLayout::dfibo})
    MarcaLogEmItensCurtos(s.objetos.*lista, s.chkLog);
  for (size_t i = 1; i < s.objetos.txto.size(); ++i)
    if (!s.objetos.txto[i].empty() && !CorDeTextoValida(s.objetos.txto[i])) throw ValorLayoutInvalido(ChaveItem("Txto", i));
  s.MostraBook = l.Flag("MostraBook=");
  s.mnuIBOV = l.Flag("mnuIBOV=");
  s.mnuBolClick = l.Flag("mnuBolClick=");
  s.Co = l.Inteiro16("Co=");
  s.Cf = l.Inteiro16("Cf=");
  s.Dias = l.Inteiro16("Dias=");
  s.MaxConta = l.Inteiro16("MaxConta=");
  s.MinConta = l.Inteiro16("MinConta=");
  return s;
}

}  // namespace qv
