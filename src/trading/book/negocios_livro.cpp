/*
 * Parses a trades message into records, chooses between it and the cached message, paints the
 * chosen one row by row and caches it for the next call. Parsing finishes before the canvas is
 * touched, so a message that fails to read leaves the picture as it was. Times become year-first
 * keys whose order is chronological, and those keys settle both the cache choice and the quote
 * record update. The newest trade's number is stored per window after the rows are drawn, because
 * the frames compare each row with the number left by the previous paint.
 */
#include "trading/book/negocios_livro.h"

#include "common/chaves_config.h"
#include "common/conversoes.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/numeros.h"
#include "trading/book/listas_livro.h"
#include "trading/book/textos_livro.h"
#include "trading/decodifica_hora.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

constexpr size_t kMaxNegocios = 40;

// yyyymmddhhmmss of "dd/mm/yy hh:mm:ss" (20yy); empty when it is not that form.
std::string ChaveHora(std::string_view h) {
  // A stamp with an undecodable character comes out shorter than 17, so this length test also
  // rejects incomplete times.
  if (h.size() != 17) return "";
  std::string amd = DataHoraParaAMDHM(h.substr(0, 14));
  if (amd == "000000000000") return "";
  // The conversion stops at minutes, so the seconds are appended: "05/03/24 10:20:30" becomes
  // "20240305102030".
  return amd + std::string(h.substr(15, 2));
}

// yyyymmddhhmmss of "dd/mm/yyyy hh:mm:ss".
std::string ChaveHoraLonga(std::string_view h) {
  if (h.size() != 19) return "";
  // Fixed positions pick the fields, and the digit check below catches text of the right length
  // but another shape.
  std::string t = std::string(h.substr(6, 4)) + std::string(h.substr(3, 2)) + std::string(h.substr(0, 2)) +
                  std::string(h.substr(11, 2)) + std::string(h.substr(14, 2)) + std::string(h.substr(17, 2));
  for (char ch : t)
    if (ch < '0' || ch > '9') return "";
  return t;
}

// Width is measured again after each byte removed, so the result is strictly narrower than
// `limite`, or empty when nothing fits.
std::string Cortado(Canvas& t, std::string nome, double limite) {
  while (!nome.empty() && t.LarguraTexto(nome) >= limite) nome.pop_back();
  // A cut inside a multi-byte character leaves no half of it.
  while (!nome.empty() && (static_cast<unsigned char>(nome.back()) & 0xC0) == 0x80) nome.pop_back();
  if (!nome.empty() && static_cast<unsigned char>(nome.back()) >= 0xC0) nome.pop_back();
  return nome;
}

// The live quote record takes the newest trade's price and time when the
// trade is newer than the record (full date and time), in one read, compare
// and write.
void AtualizaFeeder(const std::string& simbolo, const NegocioLido& n) {
  const std::string registro = LeConfig(kAplicacao, kSecaoFeeder, simbolo);
  // The record ends in a 19-character time; a shorter one would make the subtraction below wrap
  // around.
  if (registro.size() < 19) return;
  const std::string doRegistro = ChaveHoraLonga(std::string_view(registro).substr(registro.size() - 19));
  const std::string doNegocio = ChaveHora(n.hora);
  // Keys of equal length compare as text in time order. A record whose time does not read counts
  // as older, while an equal time leaves the record alone.
  if (doNegocio.empty() || (!doRegistro.empty() && doNegocio <= doRegistro)) return;
  const size_t a = registro.find('-');
  const size_t b = a == npos ? npos : registro.find('-', a + 1);
  // The second dash must lie before the closing time, or the length of `meio` would underflow; an
  // empty middle part is accepted.
  if (b == npos || b + 1 > registro.size() - 19) return;
  const std::string meio = registro.substr(b + 1, registro.size() - 19 - (b + 1));
  // The record keeps a four-digit year, so "20" goes in after "dd/mm/": "05/03/24 10:20:30"
  // becomes "05/03/2024 10:20:30".
  const std::string hora = n.hora.substr(0, 6) + "20" + n.hora.substr(6);
  GravaConfig(kAplicacao, kSecaoFeeder, simbolo, simbolo + "-" + n.precoTexto + "-" + meio + hora);
}

}  // namespace

std::optional<LeituraNegocios> LeNegocios(std::string_view texto) {
  if (texto.size() < 5) return std::nullopt;
  const std::string_view t = texto.substr(5);
  const size_t sep = t.find("@#@");
  if (sep == npos) return std::nullopt;
  LeituraNegocios l;
  l.simbolo = std::string(t.substr(0, sep));
  std::string_view lista = t.substr(sep + 3);
  // The message key comes from the first record alone, which relies on the list arriving newest
  // first.
  const auto primeira = DecodificaHora(lista, false);
  if (!primeira) return std::nullopt;
  l.chave = primeira->size() == 17 ? ChaveHora(*primeira) : "";
  // "0" ranks below any real stamp, so a cached message of the same symbol with a readable key
  // wins over this one.
  if (l.chave.empty()) l.chave = "0";
  while (l.negocios.size() < kMaxNegocios) {
    const size_t fim = lista.find('_');
    // Text after the last "_" is an unfinished record and is dropped without failing the message.
    if (fim == npos) break;
    std::string_view reg = lista.substr(0, fim);
    lista = lista.substr(fim + 1);
    if (reg.size() < 6) return std::nullopt;
    NegocioLido n;
    // The stamp is the record's first six characters, read by position:
    // its characters may be any of "-", "#", "@", ";" and ":".
    if (reg.substr(0, std::min<size_t>(11, reg.size())).find(' ') == npos) {
      // A written-out time has its space at index 8, so no space among the first eleven characters
      // means the packed form. The length check above guarantees a value here, and the fields
      // follow the stamp with no dash between.
      n.hora = *DecodificaHora(reg, false);
      reg = reg.substr(6);
    } else {
      const size_t traco = reg.find('-');
      if (traco == npos) return std::nullopt;
      n.hora = std::string(reg.substr(0, traco));
      reg = reg.substr(traco + 1);
    }
    std::string* campos[5] = {&n.quantidade, &n.precoTexto, &n.comprador, &n.vendedor, &n.numero};
    for (int k = 0; k < 5; ++k) {
      // The fifth field takes all that remains, dashes included: "100-3025-3-85-7" gives quantity
      // 100, price 3025, buyer 3, seller 85 and number 7.
      const size_t traco = k == 4 ? npos : reg.find('-');
      if (k < 4 && traco == npos) return std::nullopt;
      *campos[k] = std::string(reg.substr(0, traco));
      reg = traco == npos ? std::string_view{} : reg.substr(traco + 1);
    }
    const auto q = LeNumero(n.quantidade);
    const auto p = LeNumero(n.precoTexto);
    // One unreadable quantity or price rejects the whole message; broker codes and the trade
    // number are kept unchecked.
    if (!q || !p) return std::nullopt;
    n.qtde = *q;
    n.preco = *p;
    l.negocios.push_back(std::move(n));
  }
  return l;
}

bool DesenhaNegocios(ContextoLivro& c, EstadoLivro& e, std::string_view texto, bool comLivro) {
  Canvas& t = c.tela;
  const bool claro = LivroClaro(c);
  auto lido = LeNegocios(texto);
  if (!lido) return false;
  if (lido->simbolo != c.simbolo) return false;
  std::string pintado(texto);
  const auto guardada = LeNumero(e.horaCacheBook);
  const auto nova = LeNumero(lido->chave);
  // A cached key equal to or later than the new one repaints the cached text: 20240305102031 held
  // against 20240305102030 received keeps the cache.
  if (guardada && nova && *guardada >= *nova && e.cacheBook.find("|" + c.simbolo) != npos) {
    auto doCache = LeNegocios(e.cacheBook);
    if (!doCache || doCache->simbolo != c.simbolo) return false;
    lido = std::move(doCache);
    // Key and text are carried over together, so the store at the end writes back the same
    // matching pair.
    lido->chave = e.horaCacheBook;
    pintado = e.cacheBook;
  }
  const std::string& simbolo = c.simbolo;
  const bool btc = simbolo.starts_with("BTC");
  const Cor preto = claro ? RgbLivro(0, 0, 0) : RgbLivro(255, 255, 255);
  const Cor oliva = claro ? RgbLivro(128, 128, 0) : RgbLivro(255, 255, 0);
  const Cor verde = claro ? RgbLivro(0, 128, 0) : RgbLivro(0, 255, 0);
  const Cor vermelho = RgbLivro(255, 0, 0);
  const Cor azul = claro ? RgbLivro(0, 0, 255) : RgbLivro(0, 255, 255);

  t.Limpa();
  t.DefineEscala(0, 0, 12, 12);
  t.DefinePontoAtual(0, 0);
  t.DefineNomeFonte("Arial");
  t.DefineNegrito(true);
  // Font name and weight must be set before this call, and `h` read after it, since every row
  // position below is a multiple of `h`.
  TamanhoQueCabeLivro(t, TamanhoFonteLivro(t.LarguraTwips()));
  const double h = t.AlturaTexto("P");
  // A broker's name keeps clear of the bold price before it and of the
  // seller's column after it.
  const double limiteNome = std::min(2.8, 2 * (2 - t.LarguraTexto("000,00") / 2 - kFolgaLivro));
  // The rows stop half a line under the separator's top (its underscores
  // lie at the foot of that line), or at the picture's bottom.
  const double fimLinhas = comLivro ? (kLinhaSeparadorLivro + 0.5) * h : 12;
  t.DefineCorCaneta(oliva);
  ImprimeCentro(t, 6, "Últimos negócios de " + simbolo);
  ImprimeLinha(t, "");
  // The title and the blank line put the column heads at 2·h, so the first trade starts at 3·h.
  const double y0 = t.PontoAtualY();
  t.DefineCorCaneta(preto);
  const int tracos = static_cast<int>(std::lround(t.LarguraTwips() / 10 * t.LarguraTexto("_")));
  t.DefinePontoAtual(0, y0 + 0.14 * h);
  ImprimeLinha(t, std::string(std::max(0, tracos), '_'));
  t.DefinePontoAtual(t.LarguraTexto("Hora") / 2, y0);
  ImprimeLinha(t, "Hora");
  // Each print drops to the next line, so the head's y is restored before every column.
  auto cabeca = [&](double x, std::string_view s, Cor cor) {
    t.DefinePontoAtualY(y0);
    t.DefineCorCaneta(cor);
    ImprimeCentro(t, x, s);
  };
  cabeca(3, "Qtde", oliva);
  if (btc) {
    cabeca(6, "Preço", preto);
    cabeca(10, "Total $", RgbLivro(0, 255, 0));
  } else {
    cabeca(5, "Preço", preto);
    cabeca(7, "Comprador", verde);
    cabeca(10, "Vendedor", vermelho);
  }
  t.DefineNegrito(false);

  const std::string hoje = DoisDigitos(c.agora.dia) + "/" + DoisDigitos(c.agora.mes) + "/" + DoisDigitos(c.agora.ano % 100);
  const std::string secaoUlt = "TTRUltNegG" + std::to_string(c.janela) + "-1";
  // With no stored number the limit is 0, so every trade of today with a positive number is
  // framed.
  const double ultimoPintado = LeNumero(LeRegistroLivro(kAplicacao, secaoUlt, simbolo)).value_or(0);
  for (size_t i = 0; i < lido->negocios.size(); ++i) {
    const NegocioLido& n = lido->negocios[i];
    const double topo = y0 + (i + 1) * h;
    const bool deHoje = n.hora.substr(0, 8) == hoje;
    // This runs before the room check, so the quote record is updated even when the picture is too
    // short for a single row.
    if (deHoje && i == 0) AtualizaFeeder(simbolo, n);
    // With the book below, the limit is 12.7·h: the ninth row ends at 12·h and is drawn, the tenth
    // would end at 13·h and is not.
    if (topo + h > fimLinhas) break;
    if (deHoje) {
      if (LeNumero(n.numero).value_or(0) > ultimoPintado) {
        t.DefineEstiloPreench(EstiloPreenchimento::Solido);
        t.DefineCorPreenchimento(claro ? RgbLivro(192, 192, 255) : RgbLivro(128, 64, 0));
        // The frame is filled, so it has to be drawn before the row's texts or it would cover
        // them.
        t.Caixa(0.1, topo, 12.0, topo + h, oliva, false);
        t.DefineCorPreenchimento(RgbLivro(0, 0, 0));
      }
    }
    t.DefinePontoAtual(0.25, topo);
    if (deHoje)
      t.DefineCorCaneta(i == 0 ? azul : preto);
    else
      t.DefineCorCaneta(claro ? RgbLivro(0, 0, 255) : RgbLivro(192, 160, 255));
    // Today's trades show the time, the last eight characters; older ones show the date, the first
    // eight.
    ImprimeLinha(t, deHoje ? n.hora.substr(n.hora.size() >= 8 ? n.hora.size() - 8 : 0) : n.hora.substr(0, 8));
    auto coluna = [&](double x, std::string_view s, Cor cor, double desce = 0) {
      t.DefinePontoAtualY(topo + desce);
      t.DefineCorCaneta(cor);
      ImprimeCentro(t, x, s);
    };
    coluna(btc ? 3.75 : 3, btc ? TextoQtdeBTC(n.quantidade) : TextoQtdeLivro(n.qtde), oliva);
    const std::string duas = FormataNumero(n.preco / 100, 2, true);
    // From 100000 hundredths on, the plain number is used: 3025 prints as "30,25" but 123450 as "
    // 1234,5".
    const std::string preco = !btc && n.preco >= 100000 ? " " + TextoNumero(std::round(n.preco) / 100.0) : duas;
    t.DefineNegrito(i == 0);
    // The left edge comes from the width of the two-decimal text even when the plain number is
    // printed. Weight is set first because bold changes that width.
    t.DefinePontoAtual((btc ? 6.5 : 5) - t.LarguraTexto(duas) / 2, topo + (i == 0 ? 0.03 : 0));
    t.DefineCorCaneta(i == 0 ? azul : preto);
    ImprimeLinha(t, preco);
    t.DefineNegrito(false);
    if (btc) {
      // The total is price in whole units times quantity: 3025 hundredths and a quantity of 2 give
      // 60,50.
      coluna(10, FormataNumero(n.preco / 100 * n.qtde, 2, true), verde);
    } else {
      coluna(7, Cortado(t, NomeCorretora(n.comprador, c.codigos, c.corretoras), limiteNome), verde);
      coluna(10, Cortado(t, NomeCorretora(n.vendedor, c.codigos, c.corretoras), limiteNome), vermelho);
    }
  }
  // Writing this inside the loop would be too early: the frames need the previous paint's number
  // throughout.
  GravaSeMudou(kAplicacao, secaoUlt, simbolo, lido->negocios.empty() ? "" : lido->negocios[0].numero);
  c.mostra = true;
  e.horaCacheBook = lido->chave;
  e.cacheBook = pintado;
  return true;
}

}  // namespace qv
