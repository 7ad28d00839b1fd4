/*
 * Reads corporate events from the service's text, stores them, and works out the stamps sent back
 * to it. LeEventosAgente splits the records and passes two fields through NumeroPlano, so FazCotad
 * compares and stores numbers in a single spelling. RegistraSQLServidor uses tblDatas as its
 * memory of statements already seen. CarimboAcesso and MarcaEventos read tblEX and tblDatas back,
 * trying one source after another until one gives a stamp.
 */
#include "agent/eventos_agente.h"

#include <algorithm>

#include "agent/lista_liberacao.h"

namespace qv {
namespace {

// "z20240103.zip" -> "20240103": every ".zip" and every "z" taken out.
std::string DataDoItem(std::string item) {
  for (size_t p; (p = item.find(".zip")) != std::string::npos;) item.erase(p, 4);
  item.erase(std::remove(item.begin(), item.end(), 'z'), item.end());
  return item;
}

std::string UltimoEventoLiberado(BancoDados& b) {
  const Valor v = b.ConsultaValor("SELECT Max(Libera) FROM tblEX WHERE Libera IS NOT NULL AND Libera <> ''");
  // Max over no rows is NULL, which becomes the empty string that callers take as "none".
  return v.EhNulo() ? std::string() : v.Texto();
}

std::string UltimoDiario(BancoDados& b) {
  const Valor v = b.ConsultaValor("SELECT Max(Data) FROM tblDatas WHERE substr(Data, 1, 1) = 'z'");
  // "z20240103.zip" gives "2024010301".
  return v.EhNulo() || v.Texto().empty() ? std::string() : DataDoItem(v.Texto()) + "01";
}

}  // namespace

std::optional<std::string> NumeroPlano(std::string_view t) {
  if (t.empty() || t.size() > kMaxCampoEvento) return std::nullopt;
  std::string sinal;
  if (t[0] == '-' || t[0] == '+') {
    if (t[0] == '-') sinal = "-";
    t.remove_prefix(1);
  }
  // Only the first separator splits the number; a second one lands in the fraction and fails the
  // digit test, so "1.500,00" is refused while "1.500" gives "1,5".
  const size_t sep = t.find_first_of(".,");
  std::string_view inteira = t.substr(0, sep), frac = sep == std::string_view::npos ? std::string_view() : t.substr(sep + 1);
  // Refuses a text without digits, such as "-" or ",".
  if (inteira.empty() && frac.empty()) return std::nullopt;
  for (std::string_view parte : {inteira, frac})
    for (char c : parte)
      if (c < '0' || c > '9') return std::nullopt;
  while (inteira.size() > 1 && inteira[0] == '0') inteira.remove_prefix(1);
  while (!frac.empty() && frac.back() == '0') frac.remove_suffix(1);
  std::string r = inteira.empty() ? std::string("0") : std::string(inteira);
  if (!frac.empty()) r += "," + std::string(frac);
  // The sign is added last and not to a zero: "-007,50" gives "-7,5" but "-0,00" gives "0".
  if (r != "0") r = sinal + r;
  // The plain form may be longer than the text (",5" gives "0,5"): one that
  // no longer fits the column is no number a record can carry.
  if (r.size() > kMaxCampoEvento) return std::nullopt;
  return r;
}

LeituraEventosAgente LeEventosAgente(std::string_view texto) {
  LeituraEventosAgente l;
  // Refused records count towards the limit too, so a text full of bad records also stops at
  // kMaxEventos.
  while (!texto.empty() && l.eventos.size() + l.recusados < kMaxEventos) {
    std::string campos[7];
    bool completo = true, longo = false;
    for (int i = 0; i < 7; ++i) {
      const size_t fim = texto.find(i < 6 ? kFimCampoEvento : kFimItemLiberacao);
      if (fim == std::string_view::npos) {
        completo = false;
        break;
      }
      // A field that is too long only marks the record. It is still consumed up to its closing
      // character, so the next record starts at the right place.
      longo = longo || fim > kMaxCampoEvento;
      campos[i] = std::string(texto.substr(0, std::min(fim, kMaxCampoEvento)));
      texto.remove_prefix(fim + 1);
    }
    if (!completo) break;
    const auto perc = NumeroPlano(campos[4]);
    const auto preco = NumeroPlano(campos[5]);
    // The release stamp runs to the "£", the others to the no-break space:
    // the other separator inside a field means the record lost a field.
    bool torto = campos[6].find(kFimCampoEvento) != std::string::npos;
    for (int i = 0; i < 6; ++i) torto = torto || campos[i].find(kFimItemLiberacao) != std::string::npos;
    if (longo || torto || !perc || !preco) {
      ++l.recusados;
    } else {
      l.eventos.push_back({campos[0], campos[1], campos[2], campos[3], *perc, *preco, campos[6]});
    }
    if (texto.size() == 1 && texto[0] == kFimItemLiberacao) break;
  }
  return l;
}

std::string EscreveEventoAgente(const EventoAgente& e) {
  std::string t;
  for (const std::string* c : {&e.papel, &e.data, &e.tipo, &e.razaoVol, &e.perc, &e.precoNovo}) t += *c + kFimCampoEvento;
  return t + e.libera + kFimItemLiberacao;
}

size_t FazCotad(BancoDados& banco, const LeituraEventosAgente& l) {
  size_t inseridos = 0;
  // One transaction spans the whole batch and is confirmed after the last event.
  Transacao t(banco);
  for (const EventoAgente& e : l.eventos) {
    const Parametros todos{e.papel, e.data, e.tipo, e.razaoVol, e.perc, e.precoNovo, e.libera};
    // The query also sees rows inserted earlier in this loop, so a record repeated within the
    // batch goes in once. The count grows only when the INSERT succeeds.
    if (!e.papel.empty() &&
        banco.ConsultaValor("SELECT 1 FROM tblEX WHERE Papel = ? AND Data = ? AND Tipo = ? AND RazaoVol = ? AND "
                            "Perc = ? AND PrecoNovo = ? AND Libera = ?",
                            todos)
            .EhNulo() &&
        banco.Executa("INSERT INTO tblEX (Papel, Data, Tipo, RazaoVol, Perc, PrecoNovo, Libera) "
                      "VALUES (?, ?, ?, ?, ?, ?, ?)",
                      todos))
      ++inseridos;
    // Independent of the insert above: an event already known, or one without Papel, still gets
    // its date recorded.
    if (!e.data.empty() &&
        banco.ConsultaValor("SELECT 1 FROM tblDatas WHERE Data = ? AND Libera = ?", {e.data, e.libera}).EhNulo())
      banco.Executa("INSERT INTO tblDatas (Data, Libera) VALUES (?, ?)", {e.data, e.libera});
  }
  t.Confirma();
  return inseridos;
}

std::vector<std::string> RegistraSQLServidor(BancoDados& banco, std::string_view lista) {
  std::vector<std::string> novos;
  for (const std::string& sql : ItensLiberacao(lista)) {
    // Each statement is recorded before the next is looked up, so one that appears twice in the
    // list is handed back once.
    if (!banco.ConsultaValor("SELECT 1 FROM tblDatas WHERE Data = ?", {sql}).EhNulo()) continue;
    // A statement that could not be recorded is not handed back, and will count as new the next
    // time.
    if (banco.Executa("INSERT INTO tblDatas (Data) VALUES (?)", {sql})) novos.push_back(sql);
  }
  return novos;
}

std::string CarimboAcesso(BancoDados& banco, const std::string& carimboServidor) {
  std::string c = UltimoEventoLiberado(banco);
  if (c.empty()) c = UltimoDiario(banco);
  return c.empty() ? carimboServidor : c;
}

std::string MarcaEventos(BancoDados& banco, const std::vector<std::string>& pendentes,
                         const std::string& carimboServidor) {
  // Items past the first 100 are not looked at. For "z20240103.zip" the marker is "2024010300",
  // which sorts just before the "2024010301" UltimoDiario gives for the same day.
  for (size_t i = 0; i < pendentes.size() && i < 100; ++i)
    if (EhItemDiario(pendentes[i])) return DataDoItem(pendentes[i]) + "00";
  return CarimboAcesso(banco, carimboServidor);
}

}  // namespace qv
