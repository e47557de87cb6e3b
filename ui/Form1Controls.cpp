/*
 * Finds one of the form's controls from its name, so that a caller holding only text can reach the
 * live object. The search goes first through a list of members written out by hand, then through
 * the form's own list of position buttons, and the first match wins. It keeps no state between
 * calls and changes nothing in the form.
 */
#include "ui/Form1Controls.h"

#include <initializer_list>

namespace zorvel {

// The result points at a member of f: the form owns it, the caller must not delete it, and it is
// valid only as long as the form is. It comes back as the base type TControl, so a caller that
// needs more than the common part must know which kind of control the name stands for. The list is
// built anew on each call and holds addresses only, so no control is copied. A control added to
// the form is not found until it is added here too; the compiler does not notice the gap.
TControl* FindFormControl(TForm1& f, std::string_view name) {
  // Every control object the form holds; their names are the table's.
  const std::initializer_list<TControl*> controls = {&f.Sens,
                                                     &f.semaine,
                                                     &f.joursemaine,
                                                     &f.Libellemois,
                                                     &f.Debutsemaine,
                                                     &f.Arrange_Image,
                                                     &f.SpinEdit1,
                                                     &f.SpinEdit2,
                                                     &f.AfficheSemaine,
                                                     &f.afficheannee,
                                                     &f.CheckBox1,
                                                     &f.CheckBox2,
                                                     &f.MMGauche,
                                                     &f.MMHaut,
                                                     &f.MMDroite,
                                                     &f.MMBas,
                                                     &f.ShapeJourFonte,
                                                     &f.ShapeJourFond,
                                                     &f.ShapeCadreJour,
                                                     &f.ShapePoliceJourEnCours,
                                                     &f.ShapeFondJourEnCours,
                                                     &f.ShapeCadreAujourdhui,
                                                     &f.ShapePoliceNoSemaine,
                                                     &f.ShapeFondNoSemaine,
                                                     &f.ShapeCadreNoSemaine,
                                                     &f.ShapePoliceWeekEnd,
                                                     &f.ShapeFondWeekEnd,
                                                     &f.ShapeCadreWeeKend,
                                                     &f.ShapeCouleurPolice,
                                                     &f.ShapeSemaineFond,
                                                     &f.ShapeCadreSemaine,
                                                     &f.ShapeFonteMois,
                                                     &f.ShapeMoisFond,
                                                     &f.ShapeCadreMois,
                                                     &f.EncadreJour,
                                                     &f.EncadreJourEnCours,
                                                     &f.EncadreNoSemaine,
                                                     &f.Encadre_WeekEnd,
                                                     &f.EnCadreSemaine,
                                                     &f.EnCadreMois,
                                                     &f.Trans_Jour,
                                                     &f.Trans_JourEnCours,
                                                     &f.Trans_NoSemaine,
                                                     &f.Trans_WeekEnd,
                                                     &f.Trans_Semaine,
                                                     &f.Trans_Mois,
                                                     &f.ImagePipetteJour,
                                                     &f.Image4,
                                                     &f.Image8,
                                                     &f.Image9,
                                                     &f.Image10,
                                                     &f.Image11,
                                                     &f.Image12,
                                                     &f.Image13,
                                                     &f.ImagePipetteFonte,
                                                     &f.Image3,
                                                     &f.Image5,
                                                     &f.Image6,
                                                     &f.Panel3,
                                                     &f.Panel1,
                                                     &f.Panel2,
                                                     &f.ShapeFondImage,
                                                     &f.Image1,
                                                     &f.ChoixDesCouleurs,
                                                     &f.ChoixFonteJour,
                                                     &f.ChoixFonteNomSemaine,
                                                     &f.ChoixFonteMois,
                                                     &f.OpenPictureDialog1,
                                                     &f.Timer1};
  for (TControl* control : controls) {
    // The match is exact and depends on case, which matters with these names: "EncadreJour" is
    // written with a small c and "EnCadreMois" with a capital one. The name compared is the text
    // given to the control's constructor, not the C++ member's name, so the two have to be kept
    // alike by hand.
    if (control->Name() == name) return control;
  }
  // The buttons of both pads come from the list the constructor fills, so a new position button
  // belongs there and not in the list above. For example, "SB3" matches nothing in the first loop
  // and is found here as the fifteenth entry.
  for (TSpeedButton* button : f.PositionButtons()) {
    if (button->Name() == name) return button;
  }
  // Callers must be ready for null. The command buttons end up here as well: "SpeedButton1",
  // "SpeedButton6" and "BitBtn1" are in neither list, and CommandOf is what answers to those
  // names.
  return nullptr;
}

}  // namespace zorvel
