/*
 * Reads the last-quotes reply into rows of formatted text, and sorts, exports and measures those
 * rows for display. Each row carries hidden sort keys beside its visible columns, so that
 * comparing strings can order numbers; ColunaOrdem gives the key that belongs to a visible column.
 * The list of types and the request work together: a type is drawn from the descriptions for
 * display and turned back into the service's word by PalavraDoTipo.
 */
#include "market/ultimas_cotacoes.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_set>

#include "common/conversoes.h"
#include "common/excel_file.h"
#include "data/codifica_url.h"
#include "platform/numeros.h"
#include "platform/textos.h"

namespace qv {
namespace {

std::string Tira(std::string s, std::string_view quais) {
  std::erase_if(s, [&](char c) { return quais.find(c) != std::string_view::npos; });
  return s;
}

std::string Apara(std::string_view s) {
  const size_t a = s.find_first_not_of(" \t\r\n");
  if (a == std::string_view::npos) return {};
  const size_t b = s.find_last_not_of(" \t\r\n");
  return std::string(s.substr(a, b - a + 1));
}

// A field of whole numbers; the service never sends a fraction here.
std::optional<long long> Inteiro(std::string_view s) { return LeInteiro(Apara(s)); }

// Days from the civil date (proleptic Gregorian), and back.
long long DiasDe(int a, int m, int d) {
  // January and February count as the end of the previous year, which puts the leap day last and
  // keeps the month formula regular.
  a -= m <= 2;
  // Subtracting 399 first makes the division round down for negative years, so aoe stays between 0
  // and 399.
  const long long era = (a >= 0 ? a : a - 399) / 400;
  const unsigned aoe = static_cast<unsigned>(a - era * 400);
  // Days since 1 March: with m = 3 and d = 1 the result is 0, with m = 4 and d = 1 it is 31.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = aoe * 365 + aoe / 4 - aoe / 100 + doy;
  // A 400-year cycle has 146097 days, and the offset makes 1 January 1970 day 0.
  return era * 146097 + static_cast<long long>(doe) - 719468;
}

void DataDe(long long z, int& a, int& m, int& d) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // The corrections take the leap days out before the division, so that the last day of a leap
  // year does not spill into the next one.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // Undoes the shift of the year for January and February.
  a = static_cast<int>(yoe + era * 400 + (m <= 2));
}

std::string DDMMAAAA(int a, int m, int d) {
  char t[48];
  std::snprintf(t, sizeof t, "%02d/%02d/%04d", d, m, a);
  return t;
}

}  // namespace

const std::string& LinhaUltimas::Coluna(int c) const {
  // The function returns a reference, so the empty answer needs an object that outlives the call.
  static const std::string vazio;
  switch (c) {
    case 1: return ativo;
    case 2: return descricao;
    case 3: return abertura;
    case 4: return maxima;
    case 5: return minima;
    case 6: return fechamento;
    case 7: return variacao;
    case 8: return negocios;
    case 9: return volQtde;
    case 10: return volReais;
    default:
      // Columns 12 to 19 are the hidden sort keys, chaves[0] to chaves[7]; 0, 11 and whatever lies
      // outside give empty text.
      if (c >= 12 && c <= 19) return chaves[static_cast<size_t>(c - 12)];
      return vazio;
  }
}

RespostaUltimas LeRespostaUltimas(std::string_view resposta) {
  RespostaUltimas r;
  // No "#" means no records, and a doctype marks a web page even when it holds a "#". Such a reply
  // is either a lone eight-digit date, taken as the substitute date, or left with the default
  // tipo.
  if (resposta.find('#') == std::string_view::npos || resposta.find("!DOCTYPE") != std::string_view::npos) {
    const std::string t = Apara(resposta);
    if (t.size() == 8 && SoDigitos(t)) {
      r.tipo = RespostaUltimas::Tipo::DataSubstituta;
      r.dataSubstituta = t;
    }
    return r;
  }
  r.tipo = RespostaUltimas::Tipo::Registros;
  std::unordered_set<std::string> vistos;
  size_t inicio = 0;
  // A record counts only once its "#" is found, so text after the last one is ignored.
  for (size_t fim; (fim = resposta.find('#', inicio)) != std::string_view::npos; inicio = fim + 1) {
    // Reaching the limit ends the reading without setting an error.
    if (r.linhas.size() >= kMaxLinhasUltimas) break;
    const std::string_view registro = resposta.substr(inicio, fim - inicio);
    std::vector<std::string_view> campos;
    size_t p = 0;
    // Splits at the first nine "_" only; the tenth field takes the remainder.
    while (campos.size() < 9) {
      const size_t q = registro.find('_', p);
      if (q == std::string_view::npos) break;
      campos.push_back(registro.substr(p, q - p));
      p = q + 1;
    }
    if (campos.size() < 9) {
      // The error is the byte offset where the record begins; rows read before it stay in the
      // result.
      r.erro = inicio;
      return r;
    }
    campos.push_back(registro.substr(p));  // the variation: the rest of the record
    std::array<long long, 8> n{};
    // Fields 2 to 9 are the eight numbers and land in n[0] to n[7]; one that does not read as a
    // whole number rejects the record.
    for (size_t i = 2; i < 10; ++i) {
      const std::optional<long long> v = Inteiro(campos[i]);
      if (!v) {
        r.erro = inicio;
        return r;
      }
      n[i - 2] = *v;
    }
    LinhaUltimas l;
    l.ativo = std::string(campos[0]);
    // An empty or repeated symbol is an error, so ativo is unique among the rows.
    if (l.ativo.empty() || !vistos.insert(l.ativo).second) {
      r.erro = inicio;
      return r;
    }
    l.descricao = PrimeiraMaiuscula(Apara(campos[1]));
    // Prices arrive in hundredths: 1234 stands for 12.34. The trade count and the quantity below
    // are whole and are not divided.
    l.abertura = FormataNumero(n[0] / 100.0, 2, true);
    l.maxima = FormataNumero(n[1] / 100.0, 2, true);
    l.minima = FormataNumero(n[2] / 100.0, 2, true);
    l.fechamento = FormataNumero(n[3] / 100.0, 2, true);
    l.negocios = FormataNumero(static_cast<double>(n[4]), 0, true);
    l.volQtde = FormataNumero(static_cast<double>(n[5]), 0, true);
    l.volReais = FormataNumero(n[6] / 100.0, 2, true);
    l.variacao = FormataNumero(n[7] / 100.0, 1, true);
    // The key is built from the rounded value as displayed, so rows showing the same variation get
    // equal keys.
    const double mostrada = LeNumero(l.variacao).value_or(0);
    // The offset keeps the keys positive and equally long for ordinary variations, so text order
    // matches numeric order: -1.5 gives 1999985 and 1.5 gives 2000015.
    l.chaves[0] = std::to_string(std::llround(mostrada * 10) + 2000000);
    const std::string* fontes[] = {&l.abertura, &l.maxima, &l.minima, &l.fechamento,
                                   &l.negocios, &l.volQtde, &l.volReais};
    // The order of fontes fixes the keys: abertura goes to column 13 and volReais to column 19, as
    // ColunaOrdem expects.
    for (size_t i = 0; i < 7; ++i) l.chaves[i + 1] = ZerosValor(*fontes[i]);
    r.linhas.push_back(std::move(l));
  }
  return r;
}

// Writes the record LeRespostaUltimas reads, with prices, money and variation in hundredths. The
// symbol and description must hold no "_" or "#", or the fields would shift.
std::string RegistroUltimas(const std::string& ativo, const std::string& descricao, int64_t abertura,
                            int64_t maxima, int64_t minima, int64_t fechamento, int64_t negocios, int64_t volQtde,
                            int64_t volReais, int64_t variacao) {
  std::string s = ativo + "_" + descricao;
  for (int64_t v : {abertura, maxima, minima, fechamento, negocios, volQtde, volReais, variacao})
    s += "_" + std::to_string(v);
  return s + "#";
}

std::string PalavraDoTipo(const std::string& entrada) {
  if (entrada == "Todos") return {};
  // Turns the label TiposUltimas shows back into the service's word; it must be matched before the
  // accents are removed.
  if (entrada == "Ações") return "LOTE PADRAO";
  return Tira(Maiusculas(TiraAcentos(entrada)), "()8");
}

std::string UrlUltimas(const std::string& site, const std::string& amd, const std::string& entrada) {
  return site + "/cotacoes/f9.asp?D=" + CodificaURL(amd, true) + "&W=" + CodificaURL(PalavraDoTipo(entrada), true);
}

std::optional<std::string> TipoDaDescricao(std::string_view descricao, bool corrigeLeilao) {
  if (descricao.find('(') == std::string_view::npos) return std::nullopt;
  const size_t pos = descricao.find(" (");
  // Without " (" the text is all but its first character, as the count of
  // the rightmost characters gives.
  std::string t(pos == std::string_view::npos ? descricao.substr(1) : descricao.substr(pos + 2));
  // "ABC (LOTE PADRAO)" has become "LOTE PADRAO)" here, and loses its closing parenthesis below.
  std::replace(t.begin(), t.end(), '(', ' ');
  t = Tira(std::move(t), ")");
  if (corrigeLeilao) {
    // The loop ends because the replacement does not contain the text searched for.
    for (size_t p; (p = t.find("LEINAO")) != std::string::npos;) t.replace(p, 6, "LEILAO");
  }
  return t;
}

std::vector<std::string> ItensArroba(std::string_view texto) {
  std::vector<std::string> itens;
  size_t inicio = 0;
  // An item needs its closing "@"; text after the last one is dropped.
  for (size_t p; (p = texto.find('@', inicio)) != std::string_view::npos; inicio = p + 1)
    itens.emplace_back(texto.substr(inicio, p - inicio));
  return itens;
}

std::vector<std::string> TiposUltimas(const std::vector<std::string>& descricoes, std::string_view indices) {
  std::vector<std::string> lista{"Todos"};
  for (const std::string& nome : ItensArroba(indices))
    if (Maiusculas(nome.substr(0, std::min<size_t>(3, nome.size()))) != "BMF") lista.push_back(nome);
  // The set removes repeated types and orders them by their raw text, before the capitals are
  // changed for display.
  std::set<std::string> tipos;
  for (const std::string& d : descricoes)
    if (std::optional<std::string> t = TipoDaDescricao(d, false)) tipos.insert(*t == "LOTE PADRAO" ? "Ações" : *t);
  for (const std::string& t : tipos) lista.push_back(t == "Ações" ? t : PrimeiraMaiuscula(t));
  return lista;
}

std::string LinhaComparacaoUltimas(int ano, int mes, int dia) {
  int a, m, d;
  // Going through day numbers handles month and year ends: 1 March 2024 gives 29/02/2024. It is
  // the previous calendar day, whatever weekday that is.
  DataDe(DiasDe(ano, mes, dia) - 1, a, m, d);
  return "Fech. X Fech. anterior: " + DDMMAAAA(ano, mes, dia) + " X " + DDMMAAAA(a, m, d);
}

int ColunaOrdem(int coluna) {
  // Symbol and description sort by their own text, the numeric columns by hidden keys: column 7,
  // the variation, uses 12. Other columns give 0, whose text is empty for each row, so sorting by
  // it changes nothing.
  static constexpr int kChaves[] = {0, 1, 2, 13, 14, 15, 16, 12, 17, 18, 19};
  return coluna >= 1 && coluna <= 10 ? kChaves[coluna] : 0;
}

void OrdenaUltimas(std::vector<LinhaUltimas>& linhas, int s, bool descendente) {
  std::stable_sort(linhas.begin(), linhas.end(), [s, descendente](const LinhaUltimas& a, const LinhaUltimas& b) {
    // Descending order swaps the operands instead of negating the result, which keeps the
    // comparison strict and leaves equal rows in their order.
    return descendente ? b.Coluna(s) < a.Coluna(s) : a.Coluna(s) < b.Coluna(s);
  });
}

int SinalVariacao(const std::string& variacao) {
  // Text that does not read as a number counts as zero.
  const double v = LeNumero(variacao).value_or(0);
  return v > 0 ? 1 : v < 0 ? -1 : 0;
}

std::string TextoVariacao(const std::string& variacao, bool comSinal) {
  const int sinal = SinalVariacao(variacao);
  if (sinal == 0) return FormataNumero(0, 1) + " %";
  // A negative variation already carries its sign in the text, so only the plus is added.
  return (sinal > 0 && comSinal ? "+" : "") + variacao + " %";
}

int32_t ExportaUltimas(ExcelFile& xls, const std::string& arquivo, const std::string& titulo,
                       const std::string& linhaComparacao, const std::vector<LinhaUltimas>& linhas) {
  int32_t e = xls.CreateFile(arquivo);
  // Keeps the first nonzero code; the later calls still run, but their results cannot replace it.
  auto passo = [&e](int32_t r) {
    if (e == 0) e = r;
  };
  passo(xls.SetMargin(ExcelFile::MargemSuperior, 1.0));
  passo(xls.SetMargin(ExcelFile::MargemEsquerda, 0.3));
  passo(xls.SetMargin(ExcelFile::MargemDireita, 0.3));
  passo(xls.SetMargin(ExcelFile::MargemInferior, 0.3));
  passo(xls.SetFont("Arial", 10, 0));
  passo(xls.SetFont("Arial", 10, ExcelFile::FonteNegrito));
  passo(xls.SetFont("Arial", 11, ExcelFile::FonteNegrito + ExcelFile::FonteSublinhado));
  passo(xls.SetFont("Courier", 16, ExcelFile::FonteNegrito + ExcelFile::FonteItalico));
  passo(xls.SetColumnWidth(1, 1, 10));
  passo(xls.SetColumnWidth(2, 2, 30));
  passo(xls.SetColumnWidth(3, 7, 10));
  passo(xls.SetColumnWidth(8, 10, 17));
  passo(xls.SetHeader(titulo));
  if (e != 0) return e;
  const int32_t texto = ExcelFile::CelulaTexto;
  passo(xls.WriteValue(texto, ExcelFile::Fonte3, ExcelFile::AlinhaEsquerda, 0, 1, 1, titulo));
  passo(xls.WriteValue(texto, ExcelFile::Fonte1, ExcelFile::AlinhaEsquerda, 0, 2, 1, linhaComparacao));
  static const char* kCabecalho[] = {"Ativo",      "Descrição", "Abertura",    "Máxima",          "Mínima",
                                     "Fechamento", "Variação",  "Nº Negócios", "Vol (Qt. Papel)", "Vol (R$)"};
  for (int c = 0; c < 10; ++c)
    passo(xls.WriteValue(texto, ExcelFile::Fonte2, 121, 0, 3, c + 1, std::string(kCabecalho[c])));
  int32_t linha = 4;
  for (const LinhaUltimas& l : linhas) {
    // After a failed write no further rows are started.
    if (e != 0) break;
    for (int c = 1; c <= 10; ++c) {
      // The variation is written without a plus but with its percent sign; the other columns go
      // out as displayed.
      const std::string valor = c == 7 ? TextoVariacao(l.variacao, false) : l.Coluna(c);
      passo(xls.WriteValue(texto, ExcelFile::Fonte1, 123, 0, linha, c, valor));
    }
    ++linha;
  }
  // The file is closed even when a write failed, and the earlier error takes precedence over that
  // of the closing.
  const int32_t fecha = xls.CloseFile();
  return e != 0 ? e : fecha;
}

double BordaColuna(int c) {
  // Twelve edges bound eleven columns; an index outside 0 to 11 gives 0.
  static constexpr double kBordas[] = {0, 0.7, 2.6, 3.4, 4.2, 5.0, 5.8, 6.5, 7.5, 8.5, 10.0, 11.0};
  return c >= 0 && c <= 11 ? kBordas[c] : 0;
}

// A row takes 375 twips and only whole rows count: 1000 gives 2. A negative height gives 0.
int LinhasVisiveisDe(double alturaTwips) { return std::max(0, static_cast<int>(std::floor(alturaTwips / 375))); }

CandleLinha CandleUltimas(double o, double c, double h, double l, double altura) {
  // The high sits at 15% of the height and the low at 85%, since y grows downwards: with height
  // 100, high 20 and low 10, a price of 15 lands at 50. Equal high and low would divide by zero,
  // so they go to the middle.
  auto y = [&](double p) { return h == l ? 0.5 * altura : 0.15 * altura + 0.7 * altura * (h - p) / (h - l); };
  return {y(h), y(std::max(o, c)), y(std::min(o, c)), y(l), c >= o};
}

int LinhaDoClique(double y, int linhasVisiveis, int rolagem) {
  // Here y runs on a scale of 100 and rows count from 1: with 20 visible rows, y = 12 gives 2.4,
  // so row 3, and a scroll of 5 makes it 8. A y of exactly 0 gives the scroll value itself.
  return static_cast<int>(std::ceil(linhasVisiveis * y / 100)) + rolagem;
}

}  // namespace qv
