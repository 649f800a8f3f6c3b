#pragma once
// The three levels and the picture hidden behind the cells.

// Hides all thirteen hidden pictures.
void HideAllPictures();
// Chooses the picture of the new game from the last one, its score and its level, records
// it in PictureNumber and shows it.
void ChooseRewardPicture();
// Shows ProgressBar1 and sweeps it up to 15 and back down, a platform tick a step.
void SweepProgressBar();
