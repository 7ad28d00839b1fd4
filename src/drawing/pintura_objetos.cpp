#include "drawing/pintura_objetos.h"

#include "common/chaves_config.h"
#include "drawing/ancora.h"

#include "chart/escala/escala_preco.h"
#include "chart/escala/leitura_barra.h"
#include "chart/pintura/contexto_pintura.h"
#include "drawing/pontos_preco.h"
#include "common/paleta_cores.h"
#include "drawing/ferramenta_ativa.h"
#include "drawing/marcas_desenho.h"
#include "drawing/nivel_fibo.h"
#include "drawing/pintura_objetos_osc.h"
#include "drawing/selecao_editor.h"
#include "platform/aplicacao.h"
#include "platform/numeros.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace qv {

namespace {

constexpr Cor kVermelho = 0x0000FF;  // 0x00BBGGRR

bool NaFaixa(double y) { return y >= 10 && y <= 110; }

// Settings colour of a Fibonacci level: a palette name, or the default.
Cor CorNivel(const ContextoPintura& c, const char* chave, Cor padrao, bool& invisivel) {
  const std::string secao = std::string("CorFibos-") + (c.zqBlack() == 0xFFFFFF ? "1" : "0");
  const std::string v = c.j.config.Le(kAplicacao, secao, chave);
  invisivel = v == "INV";
  if (v.empty() || v == "0") return padrao;
  std::optional<uint32_t> rgb = CorRGB(v);
  return rgb ? static_cast<Cor>(*rgb) : 0;
}

// A number setting of a Fibonacci level (section `secao` followed by the
// colour scheme's digit), when it reads as one.
std::optional<double> ValorNivel(const ContextoPintura& c, const char* secao, const char* chave) {
  return LeNumero(c.j.config.Le(kAplicacao, std::string(secao) + (c.zqBlack() == 0xFFFFFF ? "1" : "0"), chave));
}

// The level's line style (solid when not set) and its width: the stored
// one from 1 up, otherwise `padrao`.
int PenaNivel(ContextoPintura& c, const char* chave, int padrao) {
  const std::optional<double> estilo = ValorNivel(c, "EstiloFibos-", chave);
  const int e = estilo ? static_cast<int>(*estilo) : 0;
  c.P.DefineEstiloTraco(e >= 0 && e <= 6 ? static_cast<EstiloLinha>(e) : EstiloLinha::Solido);
  const std::optional<double> largura = ValorNivel(c, "EspessuraFibos-", chave);
  return largura && *largura >= 1 ? std::min(static_cast<int>(*largura), 10) : padrao;
}

// The level's ratio: its stored percentage in tenths of a percent through
// `regra`, or the default ratio when none is stored.
template <class Regra>
double RazaoNivel(const ContextoPintura& c, const char* chave, double padrao, Regra regra) {
  const std::optional<double> v = ValorNivel(c, "PercFibos-", chave);
  return v ? regra(*v) : padrao;
}

// The infinite-line switches of the chart window, as a paint reads them.
struct Prolongamento {
  bool infinitas = false;  // "Ativar Linhas &Infinitas - Ativo"
  bool soDireita = false;  // "P&rolongar Linhas Infinitas - Ativo somente para a direita"
};

Prolongamento ProlongamentoDe(const ContextoPintura& c, const MarcasDesenho& marcas) {
  return {FerramentasDaJanela(c.j.grafico.valores.janela).linhasInfinitas, marcas.mnuProlongDir};
}

bool Destaca(const ContextoPintura& c, ListaObjeto lista, size_t i) {
  return Destacado(c.j.grafico.valores.janela, lista, static_cast<int>(i));
}

// The segment of a trend line that shows in the data area (x 0 to 100, y 10
// to 110): cut at its border or, with infinite lines, stretched across it
// (from its left end only, with the right-only switch). False when nothing
// of it lies inside.
bool SegmentoVisivel(double& x1, double& y1, double& x2, double& y2, const Prolongamento& p) {
  // The square helpers work on 0 to 100 both ways.
  y1 -= 10;
  y2 -= 10;
  bool ok;
  if (p.infinitas && x1 != x2 && y1 != y2) {
    const double ex = x1 < x2 ? x1 : x2, ey = x1 < x2 ? y1 : y2;
    ok = EstendeReta(x1, y1, x2, y2);
    if (ok && p.soDireita) {
      // From the line's left end to where the stretched line leaves on the right.
      x1 = ex;
      y1 = ey;
      ok = CortaSegmento(x1, y1, x2, y2);
    }
  } else {
    ok = CortaSegmento(x1, y1, x2, y2);
  }
  y1 += 10;
  y2 += 10;
  return ok;
}

void PintaReta(ContextoPintura& c, const RegistroObjeto& r, size_t i, const Prolongamento& prolonga) {
  const PosicaoPane a = PosicaoDoPonto(c, r.a, r.marcaLog);
  const PosicaoPane b = PosicaoDoPonto(c, r.b, r.marcaLog);
  double x1 = a.x, y1 = a.y, x2 = b.x, y2 = b.y;
  if (!SegmentoVisivel(x1, y1, x2, y2, prolonga)) return;
  c.P.DefineLarguraTraco(std::clamp(r.espessura, 1, 3));
  c.P.Linha(x1, y1, x2, y2, Destaca(c, ListaObjeto::Retas, i) ? kCorDestaque : CorDoRegistro(r.cor));
  c.P.DefineLarguraTraco(1);
}

void PintaHorizontal(ContextoPintura& c, const RegistroObjeto& r, size_t i) {
  const PosicaoPane a = PosicaoNoPainel(c, 0, r.a.preco, r.marcaLog);
  if (!NaFaixa(a.y)) return;
  const Fonte fonte = c.P.FonteAtual();
  const Cor caneta = c.P.CorCaneta();
  c.P.DefineTamanhoFonte(6.75);
  c.P.DefineLarguraTraco(std::clamp(r.espessura, 1, 3));
  c.P.Linha(0, a.y, 100, a.y, Destaca(c, ListaObjeto::Retas, i) ? kCorDestaque : CorDoRegistro(r.cor));
  c.P.DefineLarguraTraco(1);
  // The price tag right of the data area: white bold price on a red box,
  // centred on the line. Text sizes carry the scale's sign (heights are
  // negative on the upward scale), so they are taken as magnitudes.
  c.P.DefineNegrito(true);
  const double preco = r.marcaLog == '1' ? ExpEscala(r.a.preco, c.chkLogTag) : r.a.preco;
  const std::string rotulo = FormataNumero(preco, 2, true);
  const double meia = std::abs(c.P.AlturaTexto(rotulo)) / 2;
  const double larg = std::abs(c.P.LarguraTexto(rotulo));
  c.P.Caixa(100.2, a.y - meia, 101.2 + larg, a.y + meia, kVermelho, true);
  c.P.DefineCorCaneta(0xFFFFFF);
  c.P.DefinePontoAtual(100.4, a.y + meia);
  c.P.Imprime(rotulo);
  c.P.DefineFonte(fonte);
  c.P.DefineCorCaneta(caneta);
}

std::string Percentual(double r) { return TextoNumero(std::round(r * 1000) / 10) + "%"; }

// One level line with its label when `comValor` (the Draw menu's "Mostrar
// valores do Fibonacci"); a labelled level also goes to the level store (its
// price in the key, `nivel` its level text).
void LinhaFibo(ContextoPintura& c, bool comValor, double x1, double x2, double y, Cor cor, int largura,
               const std::string& rotulo, double precoNivel, const std::string& nivel) {
  if (!NaFaixa(y)) return;
  c.P.DefineLarguraTraco(largura);
  c.P.Linha(x1, y, x2, y, cor);
  if (!comValor) return;
  // The label stands on its line: its top one text height above it (the
  // height is negative on the pane's upward scale). Below the line, the
  // label of a level at the foot of the price area fell onto the volume.
  c.P.DefinePontoAtualX(x1);
  c.P.DefinePontoAtualY(y - c.P.AlturaTexto("M"));
  const Cor antes = c.P.CorCaneta();
  c.P.DefineCorCaneta(cor);
  c.P.Imprime(rotulo);
  c.P.DefineCorCaneta(antes);
  GravaNivelFibo(c, precoNivel, nivel);
}

void PintaFibo(ContextoPintura& c, const RegistroObjeto& r, bool extras, size_t i, const Prolongamento& prolonga,
               const MarcasDesenho& marcas) {
  const PosicaoPane a = PosicaoDoPonto(c, r.a, r.marcaLog);
  const PosicaoPane b = PosicaoDoPonto(c, r.b, r.marcaLog);
  // Real prices of the anchors: the levels divide the price distance, also
  // on the log scale.
  const double pa = r.marcaLog == '1' ? ExpEscala(r.a.preco, c.chkLogTag) : r.a.preco;
  const double pb = r.marcaLog == '1' ? ExpEscala(r.b.preco, c.chkLogTag) : r.b.preco;
  // Every level runs over the same extent: across the data area with
  // infinite lines (from the first anchor with the right-only switch),
  // otherwise between the anchors.
  double x1 = std::clamp(a.x, 0.0, 100.0), x2 = std::clamp(b.x, 0.0, 100.0);
  if (prolonga.infinitas) {
    x2 = 100;
    x1 = prolonga.soDireita && a.x >= 0 ? std::min(a.x, 100.0) : 0;
  }
  const std::string& simbolo = c.j.grafico.tagTicker;
  const std::string& titulo = c.j.grafico.valores.titulo;
  auto rotulo = [&](const std::string& cabeca, double preco) {
    return cabeca + FormataNumero(ArredondaTickGraf(preco, simbolo, titulo), 2, true);
  };
  bool inv = false;
  // The anchor lines of the object chosen in the editor show orange.
  const Cor corAncora = Destaca(c, ListaObjeto::Fibo, i) ? kCorDestaque
                                                          : CorNivel(c, "Fibo   0%   e   100%", c.zqBlack(), inv);
  auto tick = [&](double preco) { return ArredondaTickGraf(preco, simbolo, titulo); };
  const char* kAncoras = "Fibo   0%   e   100%";
  LinhaFibo(c, marcas.mnuMVFibo, x1, x2, a.y, corAncora, PenaNivel(c, kAncoras, 2), rotulo("0,0% - R$ ", pa),
            tick(pa), "0%");
  c.P.DefineEstiloTraco(EstiloLinha::Solido);
  const bool escuro = c.zqBlack() == 0xFFFFFF;
  struct Nivel {
    const char* chave;
    double r;
    Cor claro, escuro;
  };
  constexpr Cor kAzulEsverdeado = 0x80A000, kDourado = 0x70AAAA, kAzul = 0xFF0000, kPetroleo = 0x808000;
  const Nivel todos[] = {
      {"Intra Fibo   14,6%", 0.146, kAzulEsverdeado, kDourado}, {"Intra Fibo   23,6%", 0.236, kAzulEsverdeado, kDourado},
      {"Fibo   38,2%", 0.382, kAzul, kPetroleo},                {"Fibo   50,0%", 0.5, kVermelho, kVermelho},
      {"Fibo   61,8%", 0.618, kAzul, kPetroleo},                {"Intra Fibo   76,4%", 0.764, kAzulEsverdeado, kDourado},
      {"Intra Fibo   85,4%", 0.854, kAzulEsverdeado, kDourado},
  };
  for (const Nivel& n : todos) {
    const bool extra = std::string_view(n.chave).rfind("Intra", 0) == 0;
    if (extra && !extras) continue;
    const Cor cor = CorNivel(c, n.chave, escuro ? n.escuro : n.claro, inv);
    if (inv) continue;
    // A level moved in the settings is drawn and labelled at its ratio.
    const double razao = RazaoNivel(c, n.chave, n.r, [](double v) { return v / 1000; });
    const int largura = PenaNivel(c, n.chave, 1);
    const double preco = pa + razao * (pb - pa);
    const double y = c.escalaLog ? 10 + (LogEscala(preco, c.chkLogTag) - c.visao.Minimo) * c.visao.Fator
                                 : a.y + razao * (b.y - a.y);
    LinhaFibo(c, marcas.mnuMVFibo, x1, x2, y, cor, largura, rotulo(Percentual(razao) + " - R$ ", preco),
              std::round(tick(preco) * 100) / 100, Percentual(razao));
  }
  LinhaFibo(c, marcas.mnuMVFibo, x1, x2, b.y, corAncora, PenaNivel(c, kAncoras, 2), rotulo("100,0% - R$ ", pb),
            tick(pb), "100%");
  if (r.espelho == 'C' || r.espelho == 'B') {
    // Extension beyond the second anchor ("C", up to 200 %) or before the
    // first ("B", down to -100 %): the inner mirror levels (the four extra
    // ones only with the extra levels on), and the far line in the anchor
    // lines' style, orange like them while the editor has the object.
    const bool cima = r.espelho == 'C';
    const Nivel espelhos[] = {
        {"Espelho Intra Fibo   114,6%", 0.146, kAzulEsverdeado, kDourado},
        {"Espelho Intra Fibo   123,6%", 0.236, kAzulEsverdeado, kDourado},
        {"Espelho Fibo   138,2%", 0.382, kAzul, kPetroleo},
        {"Espelho Fibo   150,0%", 0.5, kVermelho, kVermelho},
        {"Espelho Fibo   161,8%", 0.618, kAzul, kPetroleo},
        {"Espelho Intra Fibo   176,4%", 0.764, kAzulEsverdeado, kDourado},
        {"Espelho Intra Fibo   185,4%", 0.854, kAzulEsverdeado, kDourado},
    };
    auto nivel = [&](double rr, Cor cor, int largura) {  // rr: the ratio from the first anchor
      const double preco = pa + rr * (pb - pa);
      const double y = c.escalaLog ? 10 + (LogEscala(preco, c.chkLogTag) - c.visao.Minimo) * c.visao.Fator
                                   : a.y + rr * (b.y - a.y);
      const std::string pct = Percentual(rr);
      const std::string cabeca = rr == 2 ? "200,0% - R$ " : rr == -1 ? "-100,0% - R$ " : pct + " - R$ ";
      LinhaFibo(c, marcas.mnuMVFibo, x1, x2, y, cor, largura, rotulo(cabeca, preco),
                std::round(tick(preco) * 100) / 100, pct);
    };
    auto extremo = [&] {
      const Cor cor = Destaca(c, ListaObjeto::Fibo, i) ? kCorDestaque
                                                        : CorNivel(c, "Espelho Fibo   200%", c.zqBlack(), inv);
      nivel(cima ? 2.0 : -1.0, cor, PenaNivel(c, "Espelho Fibo   200%", 2));
    };
    if (!cima) extremo();
    for (const Nivel& n : espelhos) {
      const bool extra = std::string_view(n.chave).find("Intra") != std::string_view::npos;
      if (extra && !extras) continue;
      const Cor cor = CorNivel(c, n.chave, escuro ? n.escuro : n.claro, inv);
      if (inv) continue;
      const double razao = cima ? RazaoNivel(c, n.chave, 1 + n.r, [](double v) { return v / 1000; })
                                : RazaoNivel(c, n.chave, -n.r, [](double v) { return (1000 - v) / 1000; });
      nivel(razao, cor, PenaNivel(c, n.chave, 1));
    }
    if (cima) extremo();
  }
  c.P.DefineEstiloTraco(EstiloLinha::Solido);
  c.P.DefineLarguraTraco(1);
}

// The lines of a text (CR LF between them).
std::vector<std::string> LinhasDoTexto(const std::string& t) {
  std::vector<std::string> linhas;
  for (size_t i = 0;;) {
    const size_t f = t.find("\r\n", i);
    linhas.push_back(t.substr(i, f == std::string::npos ? std::string::npos : f - i));
    if (f == std::string::npos) return linhas;
    i = f + 2;
  }
}

// The text as much of it fits between x and the right edge of the data
// area, measured in the pane's font by its widest line: characters go from
// its end (the last line's first) until it fits.
std::string CortadoNaBorda(Canvas& P, double x, std::string t) {
  auto largura = [&] {
    double w = 0;
    for (const std::string& l : LinhasDoTexto(t)) w = std::max(w, std::abs(P.LarguraTexto(l)));
    return w;
  };
  while (!t.empty() && x + largura() > 100) {
    if (t.size() >= 2 && t.compare(t.size() - 2, 2, "\r\n") == 0) {
      t.resize(t.size() - 2);
      continue;
    }
    size_t fim = t.size() - 1;
    while (fim > 0 && (static_cast<unsigned char>(t[fim]) & 0xC0) == 0x80) --fim;  // a whole character
    t.erase(fim);
  }
  return t;
}

void PintaTexto(ContextoPintura& c, const RegistroObjeto& r, size_t indice) {
  const PosicaoPane a = PosicaoDoPonto(c, r.a, r.marcaLog);
  // Outside the data area a text is not drawn; at its right edge it is cut
  // (the record keeps the whole text).
  if (a.x < 0 || a.x > 100 || !NaFaixa(a.y)) return;
  const std::string texto = CortadoNaBorda(c.P, a.x, r.texto);
  if (texto.empty()) return;
  const Fonte antes = c.P.FonteAtual();
  const Cor corAntes = c.P.CorCaneta();
  c.P.DefineNegrito(r.negrito);
  c.P.DefineItalico(r.italico);
  c.P.DefineSublinhado(r.sublinhado);
  c.P.DefineCorCaneta(Destaca(c, ListaObjeto::Texto, indice) ? kCorDestaque : CorDoRegistro(r.cor));
  double y = a.y;
  for (const std::string& linha : LinhasDoTexto(texto)) {
    c.P.DefinePontoAtual(a.x, y);
    c.P.Imprime(linha);
    y += c.P.AlturaTexto("M");  // negative on the upward scale: the next line goes below
  }
  c.P.DefineFonte(antes);
  c.P.DefineCorCaneta(corAntes);
}

}  // namespace

PosicaoPane PosicaoNoPainel(const ContextoPintura& c, float posBarra, double preco, char marcaLog) {
  PosicaoPane p;
  const int dias = c.visao.Dias > 0 ? c.visao.Dias : 1;
  p.x = (static_cast<double>(posBarra) - c.visao.Co) * 100.0 / dias;
  p.y = PrecoParaYEscala(preco, marcaLog == '1', c.escalaLog, c.visao.Maximo, c.visao.Minimo, c.chkLogTag);
  return p;
}

PainelPreco PainelDaPintura(const ContextoPintura& c) {
  const ValoresGrafico& v = c.j.grafico.valores;
  return {c.serie, c.visao, c.Escala(), v.periodo, static_cast<int>(LeNumero(v.intervalo).value_or(1))};
}

PosicaoPane PosicaoDoPonto(const ContextoPintura& c, const PontoObjeto& p, char marcaLog) {
  PosicaoPane r;
  const int dias = c.visao.Dias > 0 ? c.visao.Dias : 1;
  r.x = (LocalizaAncora(PainelDaPintura(c), p) - c.visao.Co) * 100.0 / dias;
  r.y = PrecoParaYEscala(p.preco, marcaLog == '1', c.escalaLog, c.visao.Maximo, c.visao.Minimo, c.chkLogTag);
  return r;
}

std::vector<double> NiveisFibo(bool extras) {
  if (extras) return {0.146, 0.236, 0.382, 0.5, 0.618, 0.764, 0.854};
  return {0.382, 0.5, 0.618};
}

std::vector<std::string> PintaObjetosPreco(ContextoPintura& c, const ListasObjetos& listas,
                                           const MarcasDesenho& marcas) {
  std::vector<std::string> ruins;
  const bool extras =
      c.j.config.Le(kAplicacao, kSecaoFiboPercs, std::to_string(c.j.grafico.valores.janela) + "-1") == "1";
  const Prolongamento prolonga = ProlongamentoDe(c, marcas);
  auto passa = [&](const Lista& l, ListaObjeto tipo, auto&& pinta) {
    for (size_t i = 1; i < l.size(); ++i) {
      if (l[i].empty() || l[i].size() < 2 || l[i][1] != '0') continue;  // free slot, or another pane's
      LeituraRegistro lr = LeRegistro(l[i], tipo);
      if (!lr.registro) {
        ruins.push_back(l[i] + ": " + lr.erro);
        continue;
      }
      pinta(*lr.registro, i);
    }
  };
  const Cor caneta = c.P.CorCaneta();
  passa(listas.retas, ListaObjeto::Retas, [&](const RegistroObjeto& r, size_t i) {
    if (r.tipo == TipoObjeto::Horizontal) PintaHorizontal(c, r, i);
    else PintaReta(c, r, i, prolonga);
  });
  passa(listas.fibo, ListaObjeto::Fibo,
        [&](const RegistroObjeto& r, size_t i) { PintaFibo(c, r, extras, i, prolonga, marcas); });
  passa(listas.texto, ListaObjeto::Texto, [&](const RegistroObjeto& r, size_t i) { PintaTexto(c, r, i); });
  c.P.DefineCorCaneta(caneta);
  return ruins;
}

}  // namespace qv
