#pragma once
// The news list of the service and its rows, as the news window shows them.
//
// The reply is a run of records of five fields (Data, Hora, Tipo,
// Editorial, Titulo) separated by "¦" (byte 166), each record ended by "*";
// "0" is no list. A row reads "dd/mm/yyyy - hh:mm:ss - AB Section  -
// headline" (AB for "Ag. Brasil", VO for any other source), and the item a
// double-click asks for is read back from the row.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

inline constexpr size_t kMaxLinhasNoticias = 2000;

// The rows of the list, the markers <i> </i> <b> </b> taken out first; an
// incomplete last record is left out.
std::vector<std::string> LinhasNoticias(std::string_view resposta);

struct ItemNoticia {
  std::string dia, hora, fonte, titulo;
};

// The item of a row: the day (10 characters), the hour (hh:mm), the source
// ("Ag. Brasil" for AB, else "Valor Online") and the headline.
ItemNoticia ItemDaLinha(std::string_view linha);

// When a load may ring, and whether it rings: a filter text changed since
// the previous load never rings; with the filter off nothing rings; a load
// rings when its first row is new and not empty.
struct ToqueNoticias {
  std::string filtroAnterior;  // the filter text of the previous load
  std::string noticiaTopo;     // the first row after the previous load
  // Before the load: may it ring?
  bool PodeTocar(bool chkTexto, bool chkAlarme, const std::string& filtro);
  // After the load, with its first row (empty for an empty list).
  bool Toca(bool podeTocar, const std::string& primeira);
};

// The filter as the request carries it: with "any of the words" every blank
// becomes "£"; the exact phrase goes as typed.
std::string FiltroNoticias(const std::string& texto, bool qualquerPalavra);

// What the window needs of the program around it.
class FonteNoticias {
 public:
  virtual ~FonteNoticias() = default;
  // The list for the request (the sources each followed by "|", the count,
  // dd/mm/yyyy or "", the filter, all UTF-8) as the service sent it
  // (Windows-1252); nothing when the service did not answer.
  virtual std::optional<std::string> ListaNoticias(const std::string& fontes, const std::string& linhas,
                                                   const std::string& data, const std::string& filtro) = 0;
  // Shows one item (its article from the service).
  virtual void AbreNoticia(const ItemNoticia& item) = 0;
  // Plays the news sound; the agent plays none.
  virtual void TocaSom(const std::string& arquivo) { (void)arquivo; }
  // The sound file the user picks in the open dialog ("" when cancelled or
  // when the program offers no dialog).
  virtual std::string EscolheSom(const std::string& pasta) {
    (void)pasta;
    return {};
  }
};

}  // namespace qv
