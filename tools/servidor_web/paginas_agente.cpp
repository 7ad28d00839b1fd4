/*
 * Serves canned pages for a quote agent and builds the archives that the agent would download.
 * Instala registers one handler for each fixed page, and the handlers read strings that the
 * setters may replace while requests are being answered, so both sides take the same mutex.
 * Archives take another path: Zip packs bytes in memory, CotBdiDoDia makes a daily file out of a
 * quote database, and Publica hands the result and its digest to the server as scripted replies.
 * Publica needs the server pointer that Instala stores, so Instala comes first.
 */
#include "servidor_web/paginas_agente.h"

#include <zip.h>

#include <cmath>
#include <cstdlib>
#include <ctime>

#include "common/embaralha.h"
#include "common/sha256.h"
#include "platform/banco_dados.h"

namespace qv::teste {

void PaginasAgente::Instala(ServidorWebTeste& servidor) {
  servidor_ = &servidor;
  // The handlers capture this object by pointer, so it has to exist for as long as the server may
  // call them.
  servidor.RespondeCom("/cotacoes/hora2.asp", [this](const RequisicaoRecebida&) {
    std::lock_guard<std::mutex> l(mutex_);
    RespostaRoteiro r;
    if (!relogio_.empty()) {
      r.corpo = relogio_;
      return r;
    }
    // With no scripted clock, the reply looks like "20240305|14:07:09-05/03/2024": the compact
    // date, the time, then the date again day first.
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char texto[64];
    std::strftime(texto, sizeof texto, "%Y%m%d|%H:%M:%S-%d/%m/%Y", &tm);
    r.corpo = texto;
    return r;
  });
  servidor.RespondeCom("/cotacoes/acc7.asp", [this](const RequisicaoRecebida&) {
    std::lock_guard<std::mutex> l(mutex_);
    RespostaRoteiro r;
    if (!acesso_.empty()) {
      r.corpo = acesso_;
      return r;
    }
    // The list travels without its last "£", which the agent puts back.
    std::string lista = lista_;
    // Just one closing byte is removed: "a.zip£b.zip£" travels here as "a.zip£b.zip", while
    // "/cotacoes/satad.asp" sends the stored list untouched.
    if (!lista.empty() && lista.back() == '\xA3') lista.pop_back();
    r.corpo = "V=0.0.0\r\nNome=Usuário de Teste\r\nSatad=" + lista + "\r\n";
    return r;
  });
  servidor.RespondeCom("/cotacoes/cotad.asp", [this](const RequisicaoRecebida&) {
    std::lock_guard<std::mutex> l(mutex_);
    RespostaRoteiro r;
    r.corpo = eventos_;
    return r;
  });
  // Two news items of the day (Windows-1252, as the service speaks), and
  // one article page for any of them.
  servidor.RespondeCom("/cotacoes/news4.asp", [](const RequisicaoRecebida&) {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char dia[16];
    std::strftime(dia, sizeof dia, "%Y%m%d", &tm);
    const std::string s = "\xA6";
    RespostaRoteiro r;
    // Each item is date, time, source, section and headline, parted by byte 0xA6 and closed by
    // "*". The newer item comes first.
    r.corpo = std::string(dia) + s + "143210" + s + "Ag. Brasil" + s + "Economia/Juros" + s +
              "<b>Juros</b> futuros sobem*" + dia + s + "101500" + s + "Valor Online" + s + "Mercados" + s +
              "D\xF3lar cai ante o real*";
    return r;
  });
  servidor.RespondeCom("/cotacoes/noticias.asp", [](const RequisicaoRecebida&) {
    RespostaRoteiro r;
    // The literal is split after \xED because a hex escape takes every hex digit that follows it,
    // and the "c" of "cia" would be read as part of the number.
    r.corpo = "<html><head><meta charset=\"windows-1252\"></head><body><h3>Not\xED" "cia do servi\xE7o</h3>"
              "<p>Os juros futuros subiram hoje.</p></body></html>";
    r.cabecalhos = {{"Content-Type", "text/html; charset=windows-1252"}};
    return r;
  });
  servidor.RespondeCom("/cotacoes/satad.asp", [this](const RequisicaoRecebida&) {
    std::lock_guard<std::mutex> l(mutex_);
    RespostaRoteiro r;
    r.corpo = lista_;
    return r;
  });
}

void PaginasAgente::Relogio(std::string resposta) {
  std::lock_guard<std::mutex> l(mutex_);
  relogio_ = std::move(resposta);
}

void PaginasAgente::Acesso(std::string resposta) {
  std::lock_guard<std::mutex> l(mutex_);
  acesso_ = std::move(resposta);
}

void PaginasAgente::Eventos(std::string resposta) {
  std::lock_guard<std::mutex> l(mutex_);
  eventos_ = std::move(resposta);
}

// Close every item with "£", the last one too, since the access page takes one off before sending.
void PaginasAgente::Lista(std::string satad) {
  std::lock_guard<std::mutex> l(mutex_);
  lista_ = std::move(satad);
}

void PaginasAgente::Publica(const std::string& item, const std::string& bytes, bool digestCerto) {
  // Without a server there is nowhere to publish, so a call made before Instala is dropped
  // silently.
  if (!servidor_) return;
  RespostaRoteiro arquivo;
  arquivo.corpo = bytes;
  servidor_->Responde("/cotacoes/" + item, arquivo);
  RespostaRoteiro digest;
  // A wrong digest is made by hashing the bytes plus an "x": the archive itself stays intact and
  // only the comparison fails. The line has the layout of sha256sum, with two blanks between
  // digest and name.
  digest.corpo = CalculaSHA256(digestCerto ? bytes : bytes + "x") + "  " + item + "\n";
  servidor_->Responde("/cotacoes/" + item + ".sha256", digest);
}

std::string PaginasAgente::Zip(const std::vector<std::pair<std::string, std::string>>& membros) {
  zip_source_t* destino = zip_source_buffer_create(nullptr, 0, 0, nullptr);
  // zip_close gives up the archive's reference to this source. The extra reference taken here
  // keeps the finished bytes readable afterwards, and zip_source_free releases it at the end.
  zip_source_keep(destino);
  zip_t* za = zip_open_from_source(destino, ZIP_TRUNCATE, nullptr);
  for (const auto& [nome, bytes] : membros) {
    // The final 0 leaves ownership of the buffer with the caller. libzip reads it only at
    // zip_close, so `membros` must stay unchanged until then.
    zip_source_t* src = zip_source_buffer(za, bytes.data(), bytes.size(), 0);
    zip_file_add(za, nome.c_str(), src, ZIP_FL_OVERWRITE);
  }
  zip_close(za);
  std::string saida;
  zip_source_open(destino);
  // Seeking to the end and asking for the position gives the archive's size; the second seek goes
  // back so that the read starts at byte 0.
  zip_source_seek(destino, 0, SEEK_END);
  const zip_int64_t tamanho = zip_source_tell(destino);
  zip_source_seek(destino, 0, SEEK_SET);
  saida.resize(static_cast<size_t>(tamanho));
  zip_source_read(destino, saida.data(), static_cast<zip_uint64_t>(tamanho));
  zip_source_close(destino);
  zip_source_free(destino);
  return saida;
}

namespace {

// A price of the database (scrambled hundredths) moved by `fator`.
std::string Move(const std::string& guardado, double fator) {
  const std::string texto = Desembaralha(guardado);
  char* fim = nullptr;
  const long long v = std::strtoll(texto.c_str(), &fim, 10);
  // Text that is empty or not wholly a number goes back as it was stored. Otherwise a price of
  // 2000 with a factor of 1.03 becomes 2060, rounded to a whole hundredth and scrambled again.
  if (texto.empty() || *fim) return guardado;
  return Embaralha(std::to_string(static_cast<long long>(std::llround(static_cast<double>(v) * fator))));
}

}  // namespace

std::string PaginasAgente::CotBdiDoDia(const std::string& banco, const std::string& data) {
  BancoDados b;
  if (!b.Abre(banco, false)) return {};
  const std::string sep = "\xA6";
  std::string bdi;
  // The newest day is looked up per symbol, so rows may come from different days before all are
  // stamped with `data`. The left join keeps symbols that have no row in tblPapel.
  for (const Linha& l : b.Consulta(
           "SELECT c.Papel, c.Abert, c.Fech, c.Max, c.Min, c.Vol, c.Neg, c.Reais, p.Descricao, p.Venc "
           "FROM tblCot c LEFT JOIN tblPapel p ON p.Papel = c.Papel "
           "WHERE length(c.Data) = 8 AND c.Data = (SELECT Max(Data) FROM tblCot d WHERE d.Papel = c.Papel "
           "AND length(d.Data) = 8) ORDER BY c.Papel")) {
    const std::string papel = l.Texto("Papel");
    std::string descricao = l.Texto("Descricao");
    const bool indice = descricao.size() >= 8 && descricao.substr(descricao.size() - 8) == "(INDICE)";
    // A day that stands out on the chart: it opens at the last close and
    // climbs 3 %.
    const std::string fech = l.Texto("Fech");
    // The four prices go out as open, close, high and low. A last close of 2000 gives 2000, 2060,
    // 2070 and 1990.
    const std::string linha = papel + sep + Embaralha(descricao) + sep + data + sep + fech + sep + Move(fech, 1.03) +
                              sep + Move(fech, 1.035) + sep + Move(fech, 0.995) + sep + l.Texto("Vol") + sep +
                              l.Texto("Neg") + sep + l.Texto("Reais");
    // An index row ends at the money field. Other rows carry one more field, the expiry, with
    // "00000000" when none is stored.
    bdi += linha + (indice ? std::string() : sep + (l.Texto("Venc").empty() ? "00000000" : l.Texto("Venc"))) + "\r\n";
  }
  return bdi;
}

}  // namespace qv::teste
